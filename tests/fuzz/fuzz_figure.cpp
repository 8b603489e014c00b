// A figure file: any bytes read as a figure or are refused, and a figure read can be posed
// by each of its animations (a few of them, at a few times) as the game does every frame.
#include <algorithm>

#include "FuzzKit.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog quiet;
    std::string error;
    auto figure = platform::SkeletonData::Parse(fuzz::Text(data, size), "skeletons/Fuzzed", &error);
    if (!figure) return 0;
    platform::Skeleton skeleton(figure);
    platform::AnimationState state(figure);
    skeleton.SetToSetupPose();
    skeleton.UpdateWorldTransform();
    const size_t animations = std::min<size_t>(figure->animations.size(), 4);
    for (size_t i = 0; i < animations; ++i) {
        state.SetAnimation(0, figure->animations[i], true);
        for (float step : {0.0f, 0.1f, 0.5f, 2.0f}) {
            state.Update(step);
            state.Apply(skeleton);
            skeleton.UpdateWorldTransform();
        }
    }
    return 0;
}
