/*
 * Turns calls on a tween or sequence handle into calls on the engine service that holds the state.
 * A handle carries just an id: each method looks up the service from it and passes the id on, and
 * the service finds the slot and checks that it still holds the same tween. Queries fall back to
 * false or 0 when the lookup fails. Setters return the handle either way, so a fluent chain runs
 * on whether or not the tween exists.
 */
#include "platform/tween/TweenControls.h"

#include <utility>

#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenEngine.h"

namespace platform {

// Every call goes to the service that made the tween; without it the call does nothing.

template <class Self>
bool TweenControls<Self>::IsActive() const {
    // The service is looked up on each call and not kept in the handle, so a handle may outlive
    // the engine it came from.
    TweenEngine* engine = TweenEngine::Owner(id_);
    return engine && engine->IsActive(id_);
}

template <class Self>
bool TweenControls<Self>::IsPlaying() const {
    TweenEngine* engine = TweenEngine::Owner(id_);
    return engine && engine->IsPlaying(id_);
}

template <class Self>
void TweenControls<Self>::Kill(bool complete) {
    if (TweenEngine* engine = TweenEngine::Owner(id_)) engine->Kill(id_, complete);
}

template <class Self>
void TweenControls<Self>::Complete() {
    if (TweenEngine* engine = TweenEngine::Owner(id_)) engine->Complete(id_);
}

template <class Self>
void TweenControls<Self>::Pause() {
    // Pause and Play set one flag, so calls do not stack: a single Play undoes several Pauses.
    if (TweenEngine* engine = TweenEngine::Owner(id_)) engine->SetPlaying(id_, false);
}

template <class Self>
void TweenControls<Self>::Play() {
    if (TweenEngine* engine = TweenEngine::Owner(id_)) engine->SetPlaying(id_, true);
}

template <class Self>
float TweenControls<Self>::Elapsed() const {
    TweenEngine* engine = TweenEngine::Owner(id_);
    // 0 is also the answer for a tween that has not started; IsActive() tells the two apart.
    return engine ? engine->Elapsed(id_) : 0;
}

template <class Self>
float TweenControls<Self>::Duration() const {
    TweenEngine* engine = TweenEngine::Owner(id_);
    return engine ? engine->Duration(id_) : 0;
}

template <class Self>
Self& TweenControls<Self>::SetEase(Ease ease) {
    if (TweenEngine* engine = TweenEngine::Owner(id_)) engine->SetEase(id_, ease);
    // self() gives back the derived handle, so a chain begun on a Sequence can go on with Append
    // or Join after this setter.
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetEase(const AnimationCurve& curve) {
    if (TweenEngine* engine = TweenEngine::Owner(id_)) engine->SetEase(id_, curve);
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetDelay(float seconds) {
    if (TweenEngine* engine = TweenEngine::Owner(id_)) engine->SetDelay(id_, seconds);
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetLoops(int loops, LoopType type) {
    if (TweenEngine* engine = TweenEngine::Owner(id_)) engine->SetLoops(id_, loops, type);
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetRealTime(bool realTime) {
    if (TweenEngine* engine = TweenEngine::Owner(id_)) engine->SetRealTime(id_, realTime);
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetRelative(bool relative) {
    if (TweenEngine* engine = TweenEngine::Owner(id_)) engine->SetRelative(id_, relative);
    return self();
}

template <class Self>
Self& TweenControls<Self>::From() {
    if (TweenEngine* engine = TweenEngine::Owner(id_)) engine->From(id_);
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetId(int id) {
    if (TweenEngine* engine = TweenEngine::Owner(id_)) engine->SetId(id_, id);
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetTarget(TweenTarget target) {
    if (TweenEngine* engine = TweenEngine::Owner(id_)) engine->SetTarget(id_, target);
    return self();
}

template <class Self>
Self& TweenControls<Self>::OnStart(std::function<void()> callback) {
    // The callback is moved on only when a service takes it; otherwise it is destroyed on return.
    // Setting the same kind again replaces the earlier callback.
    if (TweenEngine* engine = TweenEngine::Owner(id_))
        engine->SetCallback(id_, TweenCallback::Start, std::move(callback));
    return self();
}

template <class Self>
Self& TweenControls<Self>::OnUpdate(std::function<void()> callback) {
    if (TweenEngine* engine = TweenEngine::Owner(id_))
        engine->SetCallback(id_, TweenCallback::Update, std::move(callback));
    return self();
}

template <class Self>
Self& TweenControls<Self>::OnStepComplete(std::function<void()> callback) {
    if (TweenEngine* engine = TweenEngine::Owner(id_))
        engine->SetCallback(id_, TweenCallback::StepComplete, std::move(callback));
    return self();
}

template <class Self>
Self& TweenControls<Self>::OnComplete(std::function<void()> callback) {
    if (TweenEngine* engine = TweenEngine::Owner(id_))
        engine->SetCallback(id_, TweenCallback::Complete, std::move(callback));
    return self();
}

template <class Self>
Self& TweenControls<Self>::OnKill(std::function<void()> callback) {
    if (TweenEngine* engine = TweenEngine::Owner(id_))
        engine->SetCallback(id_, TweenCallback::Kill, std::move(callback));
    return self();
}

// The member bodies are in a source file, so other files can link only to the instantiations made
// here. A further handle type needs its own line, or its calls end as unresolved symbols.
template class TweenControls<Tween>;
template class TweenControls<Sequence>;

}  // namespace platform
