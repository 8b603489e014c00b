#pragma once
// SpineBase: plays a piece's figure animations and tells the caller when they end. It sits on
// the piece's "display" object beside its SkeletonAnimation. A missing figure (or none at all)
// calls back at once, so play never waits on art.

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace platform {
class SkeletonAnimation;
}

class SpineBase : public platform::Cloneable<SpineBase> {
public:
    using Callback = std::function<void()>;
    using EventCallback = std::function<void(const std::string& eventName)>;

    // `callback` at each completion (every loop of a looping animation), `eventCallback` at each
    // event key the animation passes; both may be empty.
    void SetAnim(int track, std::string_view name, bool loop, Callback callback = nullptr,
                 EventCallback eventCallback = nullptr, float timeScale = 1);
    // Opacity of the whole figure (1 without a figure).
    float Opacity() const;
    void SetOpacity(float alpha);
    // The figure, or null when the object has none or it failed to load.
    platform::SkeletonAnimation* Figure() const;
};
