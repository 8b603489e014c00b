#pragma once
// Tween: the handle of one running tween (a value tween, a delayed call, or a sequence seen
// as a tween). Default-constructed it is empty; a handle whose tween ended stays harmless.

#include "platform/tween/TweenControls.h"

namespace platform {

class Tween : public TweenControls<Tween> {
public:
    Tween() = default;
    explicit Tween(TweenId id) : TweenControls(id) {}
};

}  // namespace platform
