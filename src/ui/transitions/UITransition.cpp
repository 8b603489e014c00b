/*
 * Runs one tween at a time, with derived classes supplying the target check, the start value and
 * the tween itself. DoTransition resets the target, configures the new tween and keeps its handle,
 * through which Stop can kill it later.
 */
#include "ui/transitions/UITransition.h"

#include <fmt/format.h>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/system/Log.h"
#include "platform/tween/TweenControls.h"

namespace Vesko::Engine::UI {

// The running tween is not copied, so a copy starts idle and cannot stop the original's run.
UITransition::UITransition(const UITransition& other)
    : Component(other),
      delay(other.delay),
      duration(other.duration),
      ease(other.ease),
      ignoreTimeScale(other.ignoreTimeScale) {}

void UITransition::Stop() {
    tween_.Kill(false);
    tween_ = platform::Tween();
}

void UITransition::ResetState() {
    Stop();
    if (HasTarget()) WriteStartState();
}

void UITransition::DoTransition(std::function<void()> onCompleted) {
    // The start value is written before the delay: with delay 1 and duration 0.5 the target holds
    // `from` for a second and reaches `to` at 1.5.
    ResetState();
    if (!HasTarget()) {
        if (onCompleted)
            platform::Log::Warning(
                fmt::format("[UITransition] A transition on '{}' has no target: its completion "
                            "will not come",
                            gameObject() ? gameObject()->name : std::string("?")));
        return;
    }
    platform::Tween tween = StartTween();
    tween.SetEase(ease).SetDelay(delay);
    if (ignoreTimeScale) tween.SetRealTime();
    platform::Ref<UITransition> self(this);
    // The tween's own handle is captured to tell this run from a later one.
    tween.OnComplete([self, tween, onCompleted = std::move(onCompleted)] {
        if (onCompleted) onCompleted();
        // Forget it, unless the callback has already started the next run.
        if (UITransition* t = self.Get(); t && t->tween_ == tween) t->tween_ = platform::Tween();
    });
    tween_ = tween;
}

}  // namespace Vesko::Engine::UI
