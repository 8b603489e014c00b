#pragma once
// The controls and fluent setters shared by the tween and sequence handles. A handle is a
// copyable value naming one pooled slot by generation: once its tween has ended (or its engine
// is gone) every call is a harmless no-op and IsActive() is false.

#include <functional>

#include "platform/tween/TweenTarget.h"
#include "platform/tween/TweenTypes.h"

namespace platform {

class AnimationCurve;
enum class Ease;

template <class Self>
class TweenControls {
public:
    // Exists, and is neither killed nor completed.
    bool IsActive() const;
    // Active and not paused (waiting out its delay counts as playing).
    bool IsPlaying() const;
    // With `complete`, first jumps to the end so its completion callbacks run.
    void Kill(bool complete = false);
    void Complete();
    void Pause();
    void Play();
    // Seconds played after the delay, every loop counted.
    float Elapsed() const;
    // Seconds of every loop, without the delay; infinity for endless loops.
    float Duration() const;

    Self& SetEase(Ease ease);
    Self& SetEase(const AnimationCurve& curve);
    Self& SetDelay(float seconds);
    // loops: how many times it plays (-1 forever).
    Self& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Unscaled time instead of the scaled clock: runs on while the game is slowed or frozen.
    Self& SetRealTime(bool realTime = true);
    // The end value is added to the start value.
    Self& SetRelative(bool relative = true);
    // Plays from the given value to the current one; the target shows the given value at once.
    Self& From();
    // Tags the tween for Tweens::KillById.
    Self& SetId(int id);
    // Ties a delayed call, value tween or sequence to an object or component: it dies with it
    // and Tweens::Kill(target) finds it. Transform tweens are tied to their transform already.
    Self& SetTarget(TweenTarget target);

    Self& OnStart(std::function<void()> callback);
    Self& OnUpdate(std::function<void()> callback);
    // At the end of every loop.
    Self& OnStepComplete(std::function<void()> callback);
    Self& OnComplete(std::function<void()> callback);
    // Whenever it dies by a kill or after completing; not when its target is destroyed.
    Self& OnKill(std::function<void()> callback);

    TweenId id() const { return id_; }
    bool operator==(const TweenControls& other) const { return id_ == other.id_; }

protected:
    TweenControls() = default;
    explicit TweenControls(TweenId id) : id_(id) {}
    Self& self() { return static_cast<Self&>(*this); }

    TweenId id_;
};

}  // namespace platform
