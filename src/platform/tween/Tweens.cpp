/*
 * Turns each factory call into a filled tween slot and returns a handle to it. A factory asks the
 * current engine for a slot, sets the target, the property and the end value packed into four
 * floats, and leaves the playing to the engine. Without an engine nothing is created: factories
 * return an empty handle and the kill and count calls return 0. Apart from Float, the value
 * factories leave the start unset, to be read from the target later.
 */
#include "platform/tween/Tweens.h"

#include <utility>

#include "platform/core/Transform.h"
#include "platform/system/Log.h"
#include "platform/tween/TweenEngine.h"

namespace platform {

namespace {

// Shared by the move, scale and rotate factories. A single number such as an X position or an
// angle travels in the first component of `end`, so `property` alone tells how many components
// count.
Tween TransformTween(Transform& transform, TweenProperty property, TweenValue end, float duration,
                     RotateMode mode = RotateMode::Fast) {
    TweenEngine* engine = TweenEngine::Instance();
    if (!engine) return {};
    TweenId id = engine->CreateTweener(duration);
    TweenSlot& slot = *engine->Slot(id);
    // Built from a transform, the target takes the handle of its game object, so killing by object
    // or by transform finds the same tween. The raw pointer stored next is for access only and
    // says nothing about whether the object still exists.
    slot.target = TweenTarget(transform);
    slot.transform = &transform;
    slot.property = property;
    slot.rotateMode = mode;
    slot.end = end;
    return Tween(id);
}

template <class T>
Tween CustomTween(const TweenTarget& target, ValueAccess<T> access, TweenValue end, float duration,
                  bool alphaOnly) {
    TweenEngine* engine = TweenEngine::Instance();
    if (!engine) return {};
    // Both warnings are only logged; the tween is still created, so its timing and callbacks
    // remain usable.
    if (!access.get) Log::Warning("[Tween] A value tween without a getter starts from 0");
    if (!access.set) Log::Warning("[Tween] A value tween without a setter changes nothing");
    TweenId id = engine->CreateTweener(duration);
    TweenSlot& slot = *engine->Slot(id);
    slot.target = target;
    slot.property = TweenProperty::Custom;
    // The type T selects which alternative of the access variant is held, and with it how the
    // packed floats are to be unpacked.
    slot.access = std::move(access);
    slot.alphaOnly = alphaOnly;
    slot.end = end;
    return Tween(id);
}

}  // namespace

Tween Tweens::Move(Transform& t, Vector3 to, float duration) {
    return TransformTween(t, TweenProperty::Position, Pack(to), duration);
}

Tween Tweens::MoveX(Transform& t, float to, float duration) {
    return TransformTween(t, TweenProperty::PositionX, Pack(to), duration);
}

Tween Tweens::MoveY(Transform& t, float to, float duration) {
    return TransformTween(t, TweenProperty::PositionY, Pack(to), duration);
}

Tween Tweens::LocalMove(Transform& t, Vector3 to, float duration) {
    return TransformTween(t, TweenProperty::LocalPosition, Pack(to), duration);
}

Tween Tweens::LocalMoveX(Transform& t, float to, float duration) {
    return TransformTween(t, TweenProperty::LocalPositionX, Pack(to), duration);
}

Tween Tweens::LocalMoveY(Transform& t, float to, float duration) {
    return TransformTween(t, TweenProperty::LocalPositionY, Pack(to), duration);
}

Tween Tweens::Scale(Transform& t, Vector3 to, float duration) {
    return TransformTween(t, TweenProperty::LocalScale, Pack(to), duration);
}

// One factor for all three axes: 2 becomes {2, 2, 2}.
Tween Tweens::Scale(Transform& t, float to, float duration) {
    return Scale(t, Vector3{to, to, to}, duration);
}

Tween Tweens::Rotate(Transform& t, float degrees, float duration, RotateMode mode) {
    return TransformTween(t, TweenProperty::Rotation, Pack(degrees), duration, mode);
}

Tween Tweens::LocalRotate(Transform& t, float degrees, float duration, RotateMode mode) {
    return TransformTween(t, TweenProperty::LocalRotation, Pack(degrees), duration, mode);
}

// Fills the slot itself instead of using CustomTween, whose missing getter warning would be wrong
// here: the start is supplied by the caller.
Tween Tweens::Float(TweenTarget target, float from, float to, float duration,
                    Setter<float> setter) {
    if (!setter) Log::Warning("[Tween] A value tween without a setter changes nothing");
    TweenEngine* engine = TweenEngine::Instance();
    if (!engine) return {};
    TweenId id = engine->CreateTweener(duration);
    TweenSlot& slot = *engine->Slot(id);
    slot.target = target;
    slot.property = TweenProperty::Custom;
    slot.access = ValueAccess<float>{nullptr, std::move(setter)};
    // Marks `start` as final input. Without it the value would count as unread, and there is no
    // getter to read it from.
    slot.startGiven = true;
    slot.start = Pack(from);
    slot.end = Pack(to);
    return Tween(id);
}

// The type_identity_t wrappers keep the getter and setter out of type deduction, so T comes from
// `endValue` alone and plain lambdas convert to the function types. An end value of 1.0f makes T
// float.
template <class T>
Tween Tweens::To(TweenTarget target, Getter<std::type_identity_t<T>> getter,
                 Setter<std::type_identity_t<T>> setter, T endValue, float duration) {
    return CustomTween(target, ValueAccess<T>{std::move(getter), std::move(setter)}, Pack(endValue),
                       duration, false);
}

// The template body is visible only here, so these four instantiations are the ones callers can
// link to. A new value type needs a line here, a Pack and Unpack pair and an alternative in
// CustomAccess.
template Tween Tweens::To<float>(TweenTarget, Getter<float>, Setter<float>, float, float);
template Tween Tweens::To<Vector2>(TweenTarget, Getter<Vector2>, Setter<Vector2>, Vector2, float);
template Tween Tweens::To<Vector3>(TweenTarget, Getter<Vector3>, Setter<Vector3>, Vector3, float);
template Tween Tweens::To<Color>(TweenTarget, Getter<Color>, Setter<Color>, Color, float);

Tween Tweens::ToColor(TweenTarget target, Getter<Color> getter, Setter<Color> setter,
                      Color endValue, float duration) {
    return To<Color>(target, std::move(getter), std::move(setter), endValue, duration);
}

// The end alpha is packed as a single float, so 0.5 is stored as {0.5, 0, 0, 0}: it sits in the
// first component, not in the fourth where a packed Color keeps its alpha. `alphaOnly` tells the
// two layouts apart.
Tween Tweens::ToAlpha(TweenTarget target, Getter<Color> getter, Setter<Color> setter,
                      float endAlpha, float duration) {
    return CustomTween(target, ValueAccess<Color>{std::move(getter), std::move(setter)},
                       Pack(endAlpha), duration, true);
}

// The return type is qualified because inside the class the plain name means this function.
platform::Sequence Tweens::Sequence() {
    TweenEngine* engine = TweenEngine::Instance();
    return engine ? platform::Sequence(engine->CreateSequence()) : platform::Sequence();
}

Tween Tweens::DelayedCall(float delay, std::function<void()> callback, bool realTime) {
    TweenEngine* engine = TweenEngine::Instance();
    if (!engine) return {};
    // Its whole length is the wait; the call is its completion, so Kill(true) makes it too.
    TweenId id = engine->CreateTweener(delay > 0 ? delay : 0);
    // The property stays None and no target is set, so the tween writes no value and is not tied
    // to the life of an object. A negative delay has already become a length of 0.
    TweenSlot& slot = *engine->Slot(id);
    slot.ease = Ease::Linear;
    slot.realTime = realTime;
    slot.onComplete = std::move(callback);
    return Tween(id);
}

int Tweens::Kill(TweenTarget target, bool complete) {
    TweenEngine* engine = TweenEngine::Instance();
    return engine ? engine->Kill(target, complete) : 0;
}

int Tweens::KillById(int id, bool complete) {
    TweenEngine* engine = TweenEngine::Instance();
    return engine ? engine->KillById(id, complete) : 0;
}

int Tweens::KillAll(bool complete) {
    TweenEngine* engine = TweenEngine::Instance();
    return engine ? engine->KillAll(complete) : 0;
}

// With no engine the request is dropped, not remembered, so it has to be made once the engine
// exists.
void Tweens::SetCapacity(int tweeners, int sequences) {
    if (TweenEngine* engine = TweenEngine::Instance()) engine->SetCapacity(tweeners, sequences);
}

int Tweens::ActiveCount() {
    TweenEngine* engine = TweenEngine::Instance();
    return engine ? engine->ActiveCount() : 0;
}

}  // namespace platform
