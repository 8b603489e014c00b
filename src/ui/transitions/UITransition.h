#pragma once
// UITransition: tweens one property of one target from a stored start value (`from`) to an end
// value (`to`), after `delay`, over `duration`, with `ease`. The kinds (UIAlpha, UIColor,
// UIFade, UIAnchorPosition, UILocalRotate, UIScale) say which property; a UIAnimation plays a
// set of them. Starting a transition always snaps its target back to the start state first,
// so replaying restarts from the beginning.
//
// A transition without a target does nothing and reports no completion (set-ups give every
// first transition of an animation a target; a missing one is logged).

#include <functional>

#include "platform/core/Component.h"
#include "platform/tween/Ease.h"
#include "ui/common/RunningTween.h"

namespace Vesko::Engine::UI {

class UITransition : public platform::Component {
public:
    float delay = 0;        // seconds before the tween starts
    float duration = 0.5f;  // seconds
    platform::Ease ease = platform::Ease::Linear;
    bool ignoreTimeScale = false;  // run on unscaled time

    float Delay() const { return delay; }
    float Duration() const { return duration; }
    platform::Ease Ease() const { return ease; }
    bool IgnoreTimeScale() const { return ignoreTimeScale; }
    float TotalDuration() const { return duration + delay; }
    // The running tween, or an inactive handle.
    const platform::Tween& Tween() const { return tween_; }

    // Kills the running tween without completing it, and forgets it.
    void Stop();
    // Stops, then writes the start state to the target.
    virtual void ResetState();
    // Resets, then tweens the target to `to`; `onCompleted` runs when the tween completes.
    virtual void DoTransition(std::function<void()> onCompleted);

    // The set-up commands: copy the target's current value into `from` or `to`.
    virtual void CopyStartState() = 0;
    virtual void CopyFinishState() = 0;

    void OnDestroy() override { Stop(); }

protected:
    UITransition() = default;
    UITransition(const UITransition& other);

    virtual bool HasTarget() const = 0;
    virtual void WriteStartState() = 0;
    // The tween from the target's value when it starts to `to`, over `duration`.
    virtual platform::Tween StartTween() = 0;

private:
    RunningTween tween_;
};

}  // namespace Vesko::Engine::UI
