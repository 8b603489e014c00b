/*
 * Passes each building step to the engine that owns this sequence's id and stores nothing itself.
 * The owner is looked up anew on each call; when there is none, the step is dropped and *this is
 * still returned, so a chain can run on. Child tweens are handed over by id.
 */
#include "platform/tween/Sequence.h"

#include <utility>

#include "platform/tween/TweenEngine.h"

namespace platform {

using Place = TweenEngine::Place;

Sequence& Sequence::Append(Tween tween) {
    if (TweenEngine* engine = TweenEngine::Owner(id_))
        engine->Add(id_, Place::Append, 0, tween.id());
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    if (TweenEngine* engine = TweenEngine::Owner(id_)) engine->Add(id_, Place::Join, 0, tween.id());
    return *this;
}

Sequence& Sequence::Insert(float at, Tween tween) {
    if (TweenEngine* engine = TweenEngine::Owner(id_))
        engine->Add(id_, Place::Insert, at, tween.id());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (TweenEngine* engine = TweenEngine::Owner(id_)) engine->AddInterval(id_, seconds, false);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    // The flag means "at the front" here, while the flag of AddCallback below is true for
    // appending.
    if (TweenEngine* engine = TweenEngine::Owner(id_)) engine->AddInterval(id_, seconds, true);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // The callback is moved only if an owner exists; otherwise it is destroyed without being run.
    if (TweenEngine* engine = TweenEngine::Owner(id_))
        engine->AddCallback(id_, 0, true, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    if (TweenEngine* engine = TweenEngine::Owner(id_))
        engine->AddCallback(id_, at, false, std::move(callback));
    return *this;
}

}  // namespace platform
