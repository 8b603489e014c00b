#pragma once
// Tweens: the factories of the tween engine of the running engine. Transform tweens die with
// their transform's object; value tweens with the object or component given as target. A
// tween starts advancing on the frame after the one that made it; its start value is read when
// its delay is over (From() reads it at once).

#include <functional>
#include <type_traits>

#include "platform/core/Math.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenTarget.h"

namespace platform {

class Transform;

class Tweens {
public:
    template <class T>
    using Getter = std::function<T()>;
    template <class T>
    using Setter = std::function<void(T)>;

    // World position.
    static Tween Move(Transform& transform, Vector3 to, float duration);
    static Tween MoveX(Transform& transform, float to, float duration);
    static Tween MoveY(Transform& transform, float to, float duration);
    static Tween LocalMove(Transform& transform, Vector3 to, float duration);
    static Tween LocalMoveX(Transform& transform, float to, float duration);
    static Tween LocalMoveY(Transform& transform, float to, float duration);
    // Local scale.
    static Tween Scale(Transform& transform, Vector3 to, float duration);
    static Tween Scale(Transform& transform, float to, float duration);
    // World (Rotate) or local (LocalRotate) angle in degrees.
    static Tween Rotate(Transform& transform, float degrees, float duration,
                        RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(Transform& transform, float degrees, float duration,
                             RotateMode mode = RotateMode::Fast);

    // A float from `from` to `to`, handed to `setter` every frame.
    static Tween Float(TweenTarget target, float from, float to, float duration,
                       Setter<float> setter);
    // Any value read through `getter` when the tween starts, moved to `endValue`. For float,
    // Vector2, Vector3 and Color.
    template <class T>
    static Tween To(TweenTarget target, Getter<std::type_identity_t<T>> getter,
                    Setter<std::type_identity_t<T>> setter, T endValue, float duration);
    static Tween ToColor(TweenTarget target, Getter<Color> getter, Setter<Color> setter,
                         Color endValue, float duration);
    // Only alpha moves; the other channels are read fresh on every step.
    static Tween ToAlpha(TweenTarget target, Getter<Color> getter, Setter<Color> setter,
                         float endAlpha, float duration);

    static platform::Sequence Sequence();
    // Runs `callback` after `delay` seconds (of real time when `realTime`).
    static Tween DelayedCall(float delay, std::function<void()> callback, bool realTime = false);

    // Kill the top-level tweens tied to a target, tagged with SetId, or all of them; each
    // returns how many it killed.
    static int Kill(TweenTarget target, bool complete = false);
    static int KillById(int id, bool complete = false);
    static int KillAll(bool complete = false);
    // Reserves room for this many tweens and sequences, so nothing grows while they run.
    static void SetCapacity(int tweeners, int sequences);
    // Top-level tweens and sequences alive.
    static int ActiveCount();
};

}  // namespace platform
