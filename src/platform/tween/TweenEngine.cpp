/*
 * Keeps tweens in pooled slots, checks an id before touching its slot, and advances the live
 * tweens once a frame. A factory call takes a slot and lists it in active_, setters fill it in,
 * and Step() later hands it to the player, which writes values and runs callbacks. A tween added
 * to a sequence gets a parent index; from then on the sequence's timeline drives it and Step()
 * passes it over. Slots that die during the pass are only marked, and Sweep() removes them
 * afterwards, so the entries of active_ stay in place while callbacks run.
 */
#include "platform/tween/TweenEngine.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/system/Log.h"
#include "platform/time/Time.h"

namespace platform {

// A new serial for each service makes handles of an earlier one fail the comparison in Owner().
TweenEngine::TweenEngine(Engine& engine) : serial_(nextSerial_++) {
    current_ = this;
    active_.reserve(64);
    // The step captures this, so the service has to exist for as long as the engine runs its
    // steps.
    engine.AddStep(Phase::Tweens, [this] { Step(); });
}

TweenEngine::~TweenEngine() {
    // A newer service may already have taken current_; clearing it then would cut off that
    // service's handles.
    if (current_ == this) current_ = nullptr;
}

TweenEngine* TweenEngine::Instance() {
    if (!Engine::HasCurrent()) {
        Log::Error("[Tween] No engine is running; the tween is not made");
        return nullptr;
    }
    return &Engine::Current().GetService<TweenEngine>();
}

TweenEngine* TweenEngine::Owner(const TweenId& id) {
    return current_ && id.engine == current_->serial_ ? current_ : nullptr;
}

// ---- slots ----

TweenId TweenEngine::Create(TweenKind kind, float duration) {
    // The negated comparison also catches NaN, which a plain test for duration < 0 would let
    // through.
    if (!(duration >= 0)) {
        Log::Warning(fmt::format("[Tween] Duration {} is not valid; 0 is used", duration));
        duration = 0;
    }
    uint32_t index = pool_.Acquire(kind);
    TweenSlot& slot = pool_[index];
    slot.duration = duration;
    // Step() skips the slot during this frame, which leaves the caller time to chain setters or
    // add the tween to a sequence before it starts.
    slot.createdFrame = Time::frameCount();
    if (kind == TweenKind::Sequence) slot.ease = Ease::Linear;  // a timeline runs evenly
    active_.push_back(index);
    return {serial_, index, slot.generation};
}

TweenId TweenEngine::CreateTweener(float duration) {
    return Create(TweenKind::Tweener, duration);
}

TweenId TweenEngine::CreateSequence() {
    return Create(TweenKind::Sequence, 0);
}

TweenSlot* TweenEngine::Slot(const TweenId& id) {
    return id.engine == serial_ ? pool_.Find(id.index, id.generation) : nullptr;
}

// Gate for operations that would upset a sequence's timing if one of its children were driven
// alone. `what` opens the log sentence, as in "Cannot kill a tween inside a sequence". Stale and
// dead ids give null without a log line.
TweenSlot* TweenEngine::Controllable(const TweenId& id, const char* what) {
    TweenSlot* slot = Slot(id);
    if (!slot || !slot->Live()) return nullptr;
    if (slot->parent != 0) {
        Log::Warning(
            fmt::format("[Tween] {} a tween inside a sequence: control its sequence", what));
        return nullptr;
    }
    return slot;
}

// ---- controls ----

bool TweenEngine::IsActive(const TweenId& id) {
    TweenSlot* slot = Slot(id);
    // A completing tween no longer counts, so inside its own completion callbacks it already
    // reports false.
    return slot && slot->state == TweenState::Alive;
}

bool TweenEngine::IsPlaying(const TweenId& id) {
    TweenSlot* slot = Slot(id);
    if (!slot || slot->state != TweenState::Alive) return false;
    while (slot->parent != 0)
        slot = &pool_[slot->parent];  // a child plays with its sequence
    return slot->playing;
}

void TweenEngine::Kill(const TweenId& id, bool complete) {
    TweenSlot* slot = Controllable(id, "Cannot kill");
    if (!slot) return;
    if (slot->state == TweenState::Completing) {
        // Its completion already runs and ends in its death; a plain kill ends it now.
        if (!complete) player_.Kill(id.index, true);
        return;
    }
    if (complete)
        player_.Complete(id.index);
    else
        player_.Kill(id.index, true);
}

void TweenEngine::Complete(const TweenId& id) {
    // A tween that is already completing passes this gate but is turned away by the player, so its
    // completion callbacks do not run twice.
    if (Controllable(id, "Cannot complete")) player_.Complete(id.index);
}

void TweenEngine::SetPlaying(const TweenId& id, bool playing) {
    if (TweenSlot* slot = Controllable(id, "Cannot pause or play")) slot->playing = playing;
}

float TweenEngine::Elapsed(const TweenId& id) {
    TweenSlot* slot = Slot(id);
    if (!slot || !slot->started) return 0;
    // With a duration of 2, loop index 1 and position 0.5 this gives 1 * 2 + 0.5 = 2.5.
    return slot->loop * slot->duration + slot->position;
}

float TweenEngine::Duration(const TweenId& id) {
    TweenSlot* slot = Slot(id);
    if (!slot) return 0;
    if (slot->loops < 0) return std::numeric_limits<float>::infinity();
    return slot->duration * std::max(slot->loops, 1);
}

void TweenEngine::SetEase(const TweenId& id, Ease ease) {
    TweenSlot* slot = Slot(id);
    if (!slot || !slot->Live()) return;
    slot->ease = ease;
    // The latest SetEase wins: a named ease switches off a curve set before it.
    slot->useCurve = false;
}

void TweenEngine::SetEase(const TweenId& id, const AnimationCurve& curve) {
    TweenSlot* slot = Slot(id);
    if (!slot || !slot->Live()) return;
    slot->curve = curve;  // reuses the slot's key storage
    // With an empty curve the slot goes back to the named ease it still holds, even if another
    // curve was in use.
    slot->useCurve = !curve.empty();
    if (curve.empty()) Log::Warning("[Tween] An empty curve cannot ease a tween; its ease is kept");
}

void TweenEngine::SetDelay(const TweenId& id, float seconds) {
    TweenSlot* slot = Slot(id);
    if (!slot || !slot->Live()) return;
    // A parent stored this tween's span when it joined, and a started tween has already waited out
    // its delay, so a change would come too late in both cases.
    if (slot->parent != 0 || slot->started) {
        Log::Warning("[Tween] A delay is set before the tween starts or joins a sequence");
        return;
    }
    // Negative values and NaN both fail the test and become 0.
    slot->delay = seconds > 0 ? seconds : 0;
}

void TweenEngine::SetLoops(const TweenId& id, int loops, LoopType type) {
    TweenSlot* slot = Slot(id);
    if (!slot || !slot->Live()) return;
    if (slot->parent != 0) {
        Log::Warning("[Tween] Loops are set before the tween joins a sequence");
        return;
    }
    // -5 is stored as -1 and 0 as 1, so the stored count is either -1 or at least 1.
    slot->loops = loops < 0 ? -1 : std::max(loops, 1);
    slot->loopType = type;
}

void TweenEngine::SetRealTime(const TweenId& id, bool realTime) {
    if (TweenSlot* slot = Slot(id); slot && slot->Live()) slot->realTime = realTime;
}

void TweenEngine::SetRelative(const TweenId& id, bool relative) {
    TweenSlot* slot = Slot(id);
    if (!slot || !slot->Live()) return;
    // Once the values are resolved the end is already absolute, and the flag would have no effect
    // on it.
    if (slot->valuesResolved) {
        Log::Warning("[Tween] SetRelative comes before From() and before the tween starts");
        return;
    }
    slot->relative = relative;
}

void TweenEngine::From(const TweenId& id) {
    if (TweenSlot* slot = Slot(id); slot && slot->state == TweenState::Alive)
        player_.ResolveFrom(id.index);
}

void TweenEngine::SetId(const TweenId& id, int tag) {
    if (TweenSlot* slot = Slot(id); slot && slot->Live()) slot->id = tag;
}

void TweenEngine::SetTarget(const TweenId& id, const TweenTarget& target) {
    TweenSlot* slot = Slot(id);
    if (!slot || !slot->Live()) return;
    if (slot->transform) {
        Log::Warning("[Tween] A transform tween keeps its transform as its target");
        return;
    }
    slot->target = target;
}

void TweenEngine::SetCallback(const TweenId& id, TweenCallback which,
                              std::function<void()> callback) {
    TweenSlot* slot = Slot(id);
    if (!slot || !slot->Live()) return;
    switch (which) {
        case TweenCallback::Start:
            slot->onStart = std::move(callback);
            break;
        case TweenCallback::Update:
            slot->onUpdate = std::move(callback);
            break;
        case TweenCallback::StepComplete:
            slot->onStepComplete = std::move(callback);
            break;
        case TweenCallback::Complete:
            slot->onComplete = std::move(callback);
            break;
        case TweenCallback::Kill:
            slot->onKill = std::move(callback);
            break;
    }
}

// ---- sequences ----

TweenSlot* TweenEngine::EditableSequence(const TweenId& id) {
    TweenSlot* seq = Slot(id);
    if (!seq || seq->state != TweenState::Alive || seq->kind != TweenKind::Sequence) return nullptr;
    // The player walks the items while callbacks run, and an outer sequence has stored this one's
    // span, so the items must not change after either point.
    if (seq->started || seq->parent != 0) {
        Log::Warning("[Tween] A sequence is built before it starts and before it is nested");
        return nullptr;
    }
    return seq;
}

void TweenEngine::Add(const TweenId& sequence, Place place, float at, const TweenId& child) {
    TweenSlot* seq = EditableSequence(sequence);
    if (!seq) return;
    TweenSlot* slot = Slot(child);
    if (!slot || slot->state != TweenState::Alive) {
        Log::Warning("[Tween] Only a live tween can be added to a sequence");
        return;
    }
    // Together with EditableSequence() this rules out cycles: once A is inside B, A can no longer
    // be edited, so B cannot be added to A.
    if (slot == seq || slot->parent != 0 || slot->started) {
        Log::Warning("[Tween] A tween joins one sequence only, before it starts");
        return;
    }
    // An endless child would leave the sequence without an end time to append after.
    if (slot->loops < 0) {
        Log::Warning("[Tween] Endless loops cannot play inside a sequence; the tween plays once");
        slot->loops = 1;
    }
    // Without delays, appending 2 s and then 1 s puts them at 0 and 2 with a duration of 3.
    // Joining 0.5 s next puts it at 2 as well, and the duration stays 3.
    if (place == Place::Append) at = seq->duration;
    if (place == Place::Join) at = seq->lastInsert;
    if (!(at >= 0)) at = 0;
    // From here on Step() passes the child over, and the next Sweep() takes it off active_.
    slot->parent = sequence.index;
    slot->playing = true;
    SequenceItem item;
    item.at = at;
    item.span = slot->Span();
    item.child = child.index;
    // Sorted by start time; among equal times, in the order they were added.
    auto pos = std::upper_bound(seq->items.begin(), seq->items.end(), at,
                                [](float t, const SequenceItem& i) { return t < i.at; });
    seq->items.insert(pos, std::move(item));
    seq->lastInsert = at;
    seq->duration = std::max(seq->duration, at + slot->Span());
}

void TweenEngine::AddCallback(const TweenId& sequence, float at, bool append,
                              std::function<void()> callback) {
    TweenSlot* seq = EditableSequence(sequence);
    if (!seq) return;
    if (append) at = seq->duration;
    if (!(at >= 0)) at = 0;
    SequenceItem item;
    item.at = at;
    item.callback = std::move(callback);
    auto pos = std::upper_bound(seq->items.begin(), seq->items.end(), at,
                                [](float t, const SequenceItem& i) { return t < i.at; });
    seq->items.insert(pos, std::move(item));
    // lastInsert is left alone, so a Join after a callback still lines up with the last tween. The
    // duration grows only for a callback past the end: one at 5 in a 3 s sequence makes it 5.
    seq->duration = std::max(seq->duration, at);
}

void TweenEngine::AddInterval(const TweenId& sequence, float seconds, bool prepend) {
    TweenSlot* seq = EditableSequence(sequence);
    // Zero, negative and NaN intervals are ignored.
    if (!seq || !(seconds > 0)) return;
    if (prepend) {
        for (SequenceItem& item : seq->items)
            item.at += seconds;
        // Moved with the items so that a later Join stays beside its tween: with items at 0 and 2,
        // prepending 1 gives 1 and 3, and lastInsert goes from 2 to 3.
        seq->lastInsert += seconds;
    }
    // An appended interval has no item of its own; it only moves the end, which is where the next
    // Append lands.
    seq->duration += seconds;
}

// ---- many at once ----

template <class Match>
int TweenEngine::KillWhere(bool complete, Match match) {
    int killed = 0;
    // Index loop over the tweens that exist now: completions may create or kill others.
    const size_t count = active_.size();
    for (size_t i = 0; i < count; ++i) {
        uint32_t index = active_[i];
        TweenSlot& slot = pool_[index];
        // Children are passed over because they die with their sequence. The state is tested anew
        // for each entry, since an earlier callback may have killed it.
        if (slot.state != TweenState::Alive || slot.parent != 0 || !match(slot)) continue;
        if (complete)
            player_.Complete(index);
        else
            player_.Kill(index, true);
        ++killed;
    }
    return killed;
}

int TweenEngine::Kill(const TweenTarget& target, bool complete) {
    // Refused up front, so an unset target is not compared with those of the tweens.
    if (!target.IsSet()) return 0;
    return KillWhere(complete, [&](const TweenSlot& s) { return s.target == target; });
}

int TweenEngine::KillById(int tag, bool complete) {
    return KillWhere(complete, [tag](const TweenSlot& s) { return s.id == tag; });
}

int TweenEngine::KillAll(bool complete) {
    return KillWhere(complete, [](const TweenSlot&) { return true; });
}

void TweenEngine::SetCapacity(int tweeners, int sequences) {
    pool_.Reserve(tweeners, sequences);
    active_.reserve(pool_.size());
}

int TweenEngine::ActiveCount() const {
    int count = 0;
    for (uint32_t index : active_) {
        const TweenSlot& slot = pool_[index];
        // Until the next sweep the list may still hold dead slots and adopted children, hence both
        // tests.
        if (slot.state == TweenState::Alive && slot.parent == 0) ++count;
    }
    return count;
}

// ---- the frame ----

void TweenEngine::Step() {
    const int frame = Time::frameCount();
    const float scaled = Time::deltaTime();
    const float real = Time::unscaledDeltaTime();
    // Tweens made during the pass are not in `count`, and would wait for the next frame anyway.
    const size_t count = active_.size();
    for (size_t i = 0; i < count; ++i) {
        // A callback that creates a tween can make active_ reallocate, so entries are reached by
        // position and the index is copied out.
        uint32_t index = active_[i];
        TweenSlot& slot = pool_[index];
        if (slot.state != TweenState::Alive || slot.parent != 0) continue;
        // Tested before the paused check, so a paused tween also dies with its target.
        if (slot.target.IsSet() && !slot.target.Alive()) {
            player_.Kill(index, false);  // its target is gone: no callbacks
            continue;
        }
        if (!slot.playing || slot.createdFrame == frame) continue;
        player_.Advance(index, slot.realTime ? real : scaled);
    }
    Sweep();
}

void TweenEngine::Sweep() {
    // Dead and adopted slots leave the list (in order) before dead ones go back to the pool.
    active_.erase(std::remove_if(active_.begin(), active_.end(),
                                 [this](uint32_t index) {
                                     // If a released index stayed listed, its next use would list
                                     // it a second time and Step() would advance that tween twice
                                     // a frame.
                                     const TweenSlot& slot = pool_[index];
                                     return slot.state != TweenState::Alive || slot.parent != 0;
                                 }),
                  active_.end());
    pool_.Sweep();
}

}  // namespace platform
