#pragma once
// RunningTween: the handle of the tween a component is running. It is run-time state, like a
// listener list: a copy (a cloned component) starts with none, so a copy never kills or
// completes the tween of the component it was copied from.

#include "platform/tween/Tween.h"

namespace Vesko::Engine::UI {

class RunningTween : public platform::Tween {
public:
    RunningTween() = default;
    RunningTween(const RunningTween&) : platform::Tween() {}
    RunningTween& operator=(const RunningTween&) = delete;
    RunningTween& operator=(const platform::Tween& tween) {
        platform::Tween::operator=(tween);
        return *this;
    }
};

}  // namespace Vesko::Engine::UI
