#include "level/HeroSpine.h"

#include "platform/skeleton/SkeletonAnimation.h"

void HeroSpine::SetGold(bool /*enable*/) {
    if (platform::SkeletonAnimation* figure = Figure()) figure->ghost.SetEnabled(true);
}
