/*
 * Plays single slots: it resolves start and end values, maps time through loops and easing to a
 * value, writes that to the target and runs the callbacks. Top-level tweens enter through
 * Advance() with a time step, while children of a sequence are placed at an absolute local time by
 * GotoChild(), which RenderTimeline() calls; both start a slot with StartUp() and show it with
 * Render(). A nested sequence recurses through the same path. Any callback may kill the slot being
 * played, so the state is tested again after callbacks before play goes on. Kill() marks a slot
 * and its children dead and leaves the release to the pool.
 */
#include "platform/tween/TweenPlayer.h"

#include <algorithm>

#include "platform/core/Transform.h"
#include "platform/system/Log.h"

namespace platform {

namespace {

// A frame far longer than the loops (or loops of no length) crosses at most this many loop
// ends in one step, so a tiny duration never freezes the frame.
constexpr int kMaxLoopsPerStep = 1000;

// Rotations hold one angle in channel 0 and are resolved by rotate mode, not by plain addition
// alone.
bool IsRotation(TweenProperty p) {
    return p == TweenProperty::Rotation || p == TweenProperty::LocalRotation;
}

template <class T>
void WriteCustom(const ValueAccess<T>& access, const TweenValue& value) {
    if (!access.set) return;
    T out;
    Unpack(value, out);
    access.set(out);
}

}  // namespace

// While the callback runs its slot is empty, so reaching the same callback again from inside does
// nothing. Afterwards a newly set callback is kept; otherwise the old one goes back for the next
// loop. A silent_ count above zero suppresses callbacks altogether.
void TweenPlayer::Invoke(std::function<void()>& callback) {
    if (!callback || silent_ > 0) return;
    // Run a moved-out copy: the callback may replace itself through its handle.
    std::function<void()> running = std::move(callback);
    callback = nullptr;
    running();
    if (!callback) callback = std::move(running);
}

// ---- values ----

TweenValue TweenPlayer::Read(const TweenSlot& slot) const {
    const Transform* t = slot.transform;
    switch (slot.property) {
        case TweenProperty::None:
            return {};
        case TweenProperty::Custom:
            break;
        case TweenProperty::Position:
            return Pack(t->GetPosition());
        case TweenProperty::PositionX:
            return Pack(t->GetPosition().x);
        case TweenProperty::PositionY:
            return Pack(t->GetPosition().y);
        case TweenProperty::LocalPosition:
            return Pack(t->localPosition);
        case TweenProperty::LocalPositionX:
            return Pack(t->localPosition.x);
        case TweenProperty::LocalPositionY:
            return Pack(t->localPosition.y);
        case TweenProperty::LocalScale:
            return Pack(t->localScale);
        case TweenProperty::Rotation:
            return Pack(t->GetRotation());
        case TweenProperty::LocalRotation:
            return Pack(t->localRotation);
    }
    if (auto* a = std::get_if<ValueAccess<float>>(&slot.access))
        return a->get ? Pack(a->get()) : TweenValue{};
    if (auto* a = std::get_if<ValueAccess<Vector2>>(&slot.access))
        return a->get ? Pack(a->get()) : TweenValue{};
    if (auto* a = std::get_if<ValueAccess<Vector3>>(&slot.access))
        return a->get ? Pack(a->get()) : TweenValue{};
    if (auto* a = std::get_if<ValueAccess<Color>>(&slot.access)) {
        Color c = a->get ? a->get() : Color{};
        // An alpha tween travels in channel 0 like a float, which is where Write() looks for it.
        return slot.alphaOnly ? Pack(c.a) : Pack(c);
    }
    return {};
}

void TweenPlayer::Write(TweenSlot& slot, const TweenValue& value) {
    Transform* t = slot.transform;
    // Single-number properties keep their value in channel 0 whichever axis they move, so the Y
    // cases use x too.
    const float x = value.v[0];
    switch (slot.property) {
        case TweenProperty::None:
            return;
        case TweenProperty::Custom:
            break;
        case TweenProperty::Position:
            t->SetPosition({value.v[0], value.v[1], value.v[2]});
            return;
        case TweenProperty::PositionX: {
            // The position is read afresh on each write, so the other axes keep whatever something
            // else, such as a second tween, has given them.
            Vector3 p = t->GetPosition();
            p.x = x;
            t->SetPosition(p);
            return;
        }
        case TweenProperty::PositionY: {
            Vector3 p = t->GetPosition();
            p.y = x;
            t->SetPosition(p);
            return;
        }
        case TweenProperty::LocalPosition:
            t->localPosition = {value.v[0], value.v[1], value.v[2]};
            return;
        case TweenProperty::LocalPositionX:
            t->localPosition.x = x;
            return;
        case TweenProperty::LocalPositionY:
            t->localPosition.y = x;
            return;
        case TweenProperty::LocalScale:
            t->localScale = {value.v[0], value.v[1], value.v[2]};
            return;
        case TweenProperty::Rotation:
            t->SetRotation(x);
            return;
        case TweenProperty::LocalRotation:
            t->localRotation = x;
            return;
    }
    if (auto* a = std::get_if<ValueAccess<float>>(&slot.access)) return WriteCustom(*a, value);
    if (auto* a = std::get_if<ValueAccess<Vector2>>(&slot.access)) return WriteCustom(*a, value);
    if (auto* a = std::get_if<ValueAccess<Vector3>>(&slot.access)) return WriteCustom(*a, value);
    if (auto* a = std::get_if<ValueAccess<Color>>(&slot.access)) {
        if (!a->set) return;
        if (!slot.alphaOnly) return WriteCustom(*a, value);
        // Only alpha moves: the colour's other channels stay whatever they are now.
        Color c = a->get ? a->get() : Color{};
        c.a = x;
        a->set(c);
    }
}

// Runs when the tween starts, not when it is made, so a tween later in a sequence begins from
// where the earlier ones left the target. valuesResolved makes it a one-time step; a second run
// would add a relative end twice.
void TweenPlayer::ResolveValues(TweenSlot& slot) {
    if (slot.valuesResolved || slot.property == TweenProperty::None) {
        slot.valuesResolved = true;
        return;
    }
    if (!slot.startGiven) slot.start = Read(slot);
    if (IsRotation(slot.property)) {
        // Relative and LocalAxisAdd add the angle: from 90 with 30 given ends at 120. Fast goes
        // the short way: from 350 to 10 the difference is 20, so the end becomes 370 and the angle
        // does not run back through 180. Other modes keep the end as given.
        float from = slot.start.v[0], to = slot.end.v[0];
        if (slot.relative || slot.rotateMode == RotateMode::LocalAxisAdd)
            to = from + to;
        else if (slot.rotateMode == RotateMode::Fast)
            to = from + Mathf::DeltaAngle(from, to);
        slot.end.v[0] = to;
    } else if (slot.relative) {
        for (int c = 0; c < 4; ++c)
            slot.end.v[c] += slot.start.v[c];
    }
    slot.valuesResolved = true;
}

bool TweenPlayer::ResolveFrom(uint32_t index) {
    TweenSlot& slot = pool_[index];
    if (slot.kind == TweenKind::Sequence || slot.property == TweenProperty::None) {
        Log::Warning("[Tween] From() applies to value tweens only");
        return false;
    }
    if (slot.started || slot.valuesResolved) {
        Log::Warning("[Tween] From() must be set before the tween starts");
        return false;
    }
    // Read() and Write() would reach into the target, so a target that is gone ends the attempt
    // here.
    if (slot.target.IsSet() && !slot.target.Alive()) return false;
    // Swaps the ends. With the target at 2 and 5 given, the tween runs from 5 to 2; if relative,
    // from 2 + 5 = 7 to 2. A start given beforehand takes the place of the value read from the
    // target.
    TweenValue current = slot.startGiven ? slot.start : Read(slot);
    TweenValue from = slot.end;
    if (IsRotation(slot.property)) {
        float c = current.v[0], given = slot.end.v[0];
        if (slot.relative || slot.rotateMode == RotateMode::LocalAxisAdd)
            from.v[0] = c + given;
        else if (slot.rotateMode == RotateMode::Fast)
            from.v[0] = c + Mathf::DeltaAngle(c, given);
    } else if (slot.relative) {
        for (int c = 0; c < 4; ++c)
            from.v[c] += current.v[c];
    }
    slot.start = from;
    slot.end = current;
    slot.startGiven = true;
    // Keeps ResolveValues() from adding the relative part again or reading a new start when the
    // tween starts.
    slot.valuesResolved = true;
    // Shown at once, so the target never flashes at its end value first.
    Write(slot, slot.start);
    return true;
}

float TweenPlayer::EaseOf(const TweenSlot& slot, float t) const {
    if (!slot.useCurve) return EaseValue(slot.ease, t);
    // The curve's time runs from 0 to its last key over the tween.
    float end = slot.curve.EndTime();
    // With a last key at 2, t = 0.5 reads the curve at time 1. A curve that ends at 0 or earlier
    // is read at t directly.
    return slot.curve.Evaluate(end > 0 ? t * end : t);
}

// ---- playing ----

void TweenPlayer::StartUp(uint32_t index) {
    TweenSlot& slot = pool_[index];
    // Set before onStart runs, so a callback that completes this tween through its handle does not
    // start it a second time.
    slot.started = true;
    if (slot.kind == TweenKind::Sequence) {
        slot.timelineTime = 0;
        slot.timelineFresh = true;
    } else {
        ResolveValues(slot);
    }
    Invoke(slot.onStart);
}

void TweenPlayer::Render(uint32_t index, int loop, float position) {
    TweenSlot& slot = pool_[index];
    // A tween without length is at its end at once, which also avoids dividing by zero.
    float p = slot.duration > 0 ? position / slot.duration : 1;
    // Turned round before easing, so the way back retraces the same eased path: duration 2, loop
    // 1, position 0.5 gives 0.25 and then 0.75.
    if (slot.loopType == LoopType::Yoyo && (loop & 1)) p = 1 - p;  // played backwards
    float eased = EaseOf(slot, p);
    if (slot.kind == TweenKind::Sequence) {
        // An ease may overshoot 0 to 1, but a timeline has nothing beyond its ends, so the result
        // is clamped here and not for plain values.
        RenderTimeline(index, Mathf::Clamp01(eased) * slot.duration);
        return;
    }
    if (slot.property == TweenProperty::None) return;
    // Incremental loops carry on from where the previous one ended.
    float k = slot.loopType == LoopType::Incremental ? static_cast<float>(loop) : 0;
    TweenValue value;
    for (int c = 0; c < 4; ++c)
        value.v[c] = slot.start.v[c] + (slot.end.v[c] - slot.start.v[c]) * (eased + k);
    Write(slot, value);
}

void TweenPlayer::RenderTimeline(uint32_t index, float time) {
    TweenSlot& seq = pool_[index];
    float previous = seq.timelineTime;
    bool fresh = seq.timelineFresh;
    // Stored before the items play, since their callbacks may lead back into this sequence.
    seq.timelineTime = time;
    seq.timelineFresh = false;
    // The count can be fixed because a started sequence accepts no more items.
    const size_t count = seq.items.size();
    if (time >= previous) {
        for (size_t i = 0; i < count; ++i) {
            SequenceItem& item = seq.items[i];
            if (item.child == 0) {
                // A callback fires when its time lies after the previous time and up to the new
                // one. Moving from 1 to 1.5 fires one at 1.5 but not again one at 1; only a fresh
                // pass includes its starting time, so a callback at 0 is not lost.
                bool passed =
                    item.at <= time && (item.at > previous || (fresh && item.at >= previous));
                if (passed) Invoke(item.callback);
            } else {
                const TweenSlot& child = pool_[item.child];
                // The completeFired test lets a child whose end equals the previous time, such as
                // one of no length, still reach its end. A child at 2 with span 1 is sent to
                // min(3.4 - 2, 1) = 1 when the time is 3.4.
                bool touched =
                    time >= item.at && (previous < item.at + item.span || !child.completeFired);
                if (touched) GotoChild(item.child, std::min(time - item.at, item.span));
            }
            if (seq.state != TweenState::Alive) return;
        }
    } else {
        // Backwards (a yoyo loop): the same items in reverse order.
        for (size_t i = count; i-- > 0;) {
            SequenceItem& item = seq.items[i];
            if (item.child == 0) {
                // The previous time is left out, so a callback exactly at the turn, already fired
                // on the way forward, does not fire again on the way back.
                if (item.at >= time && item.at < previous) Invoke(item.callback);
            } else if (time < item.at + item.span && previous > item.at) {
                GotoChild(item.child, std::max(time - item.at, 0.f));
            }
            if (seq.state != TweenState::Alive) return;
        }
    }
}

// Places a child at a time measured from its item's start, delay included, in either direction.
// Loops skipped on the way forward are played to their ends with their callbacks.
void TweenPlayer::GotoChild(uint32_t index, float time) {
    TweenSlot& child = pool_[index];
    if (child.state != TweenState::Alive || child.targetLost) return;
    if (child.target.IsSet() && !child.target.Alive()) {
        child.targetLost = true;  // dies silently; the sequence plays on without it
        return;
    }
    const float span = child.Span();
    const bool atEnd = time >= span;
    if (!atEnd && time <= child.delay) {
        // A child that has moved goes back to its start value when the timeline returns to or
        // before the end of its delay; one that has not started stays untouched.
        if (child.started && (child.loop != 0 || child.position > 0)) Rewind(index);
        child.completeFired = false;
        return;
    }
    if (!child.started) {
        StartUp(index);
        if (child.state != TweenState::Alive) return;
    }
    const int last = std::max(child.loops, 1) - 1;
    int loop = last;
    float position = child.duration;
    if (!atEnd) {
        float t = time - child.delay;
        // Delay 0.5, duration 1, three loops and time 2.2 give t = 1.7, so loop 1 at position 0.7.
        // The cap at the last loop and the clamp absorb rounding near the ends.
        if (child.duration > 0) loop = std::min(static_cast<int>(t / child.duration), last);
        position = std::clamp(t - loop * child.duration, 0.f, child.duration);
    }
    while (child.loop < loop) {
        Render(index, child.loop, child.duration);
        if (child.state != TweenState::Alive) return;
        Invoke(child.onUpdate);
        Invoke(child.onStepComplete);
        if (child.state != TweenState::Alive) return;
        ++child.loop;
        child.position = 0;
        BeginLoop(index, 1);
    }
    if (child.loop > loop) {
        // Back into an earlier loop: a sequence enters it from that loop's far end.
        child.loop = loop;
        if (child.kind == TweenKind::Sequence) {
            bool backwards = child.loopType == LoopType::Yoyo && (loop & 1);
            // The far end of a backwards loop is time 0, that of a forward one the full duration;
            // starting there makes Render() move the timeline the right way.
            child.timelineTime = backwards ? 0 : child.duration;
            child.timelineFresh = false;
        }
    }
    Render(index, loop, position);
    if (child.state != TweenState::Alive) return;
    child.position = position;
    Invoke(child.onUpdate);
    if (child.state != TweenState::Alive) return;
    if (!atEnd) {
        // Stepping back from the end arms the completion callbacks again for the next forward
        // pass.
        child.completeFired = false;
    } else if (!child.completeFired) {
        child.completeFired = true;
        Invoke(child.onStepComplete);
        if (child.state != TweenState::Alive) return;
        Invoke(child.onComplete);
    }
}

// Shows the first loop's start and clears the progress, but leaves started and the resolved values
// alone, so a replay repeats the same path without another onStart.
void TweenPlayer::Rewind(uint32_t index) {
    TweenSlot& slot = pool_[index];
    if (slot.kind == TweenKind::Sequence) {
        // Latest first, so the earliest child's start is what a shared target ends up with.
        for (size_t i = slot.items.size(); i-- > 0;)
            if (uint32_t c = slot.items[i].child; c && pool_[c].started) Rewind(c);
        slot.timelineTime = 0;
        slot.timelineFresh = true;
    } else if (slot.started && !slot.targetLost) {
        if (slot.target.IsSet() && !slot.target.Alive())
            slot.targetLost = true;
        else
            Render(index, 0, 0);
    }
    slot.loop = 0;
    slot.position = 0;
    slot.completeFired = false;
}

void TweenPlayer::Shift(uint32_t index, float times) {
    TweenSlot& slot = pool_[index];
    // How many times its own change a slot moves its target over all its loops.
    float factor = 1;
    // For a value tween, three incremental loops move the target three changes on, an even number
    // of yoyo loops brings it back (0), and an odd number or Restart leaves it one change on.
    if (slot.loopType == LoopType::Incremental)
        factor = static_cast<float>(std::max(slot.loops, 1));
    if (slot.loopType == LoopType::Yoyo) factor = static_cast<float>(std::max(slot.loops, 1) % 2);
    if (slot.kind == TweenKind::Sequence) {
        for (const SequenceItem& item : slot.items)
            if (item.child) Shift(item.child, times * factor);
        return;
    }
    // An unresolved tween has no start value yet; it takes one when it starts.
    if (!slot.valuesResolved) return;
    for (int c = 0; c < 4; ++c) {
        // Worked out once before either end moves, so the distance stays the same: 0 to 10 with
        // factor 1 and times 2 becomes 20 to 30.
        float change = (slot.end.v[c] - slot.start.v[c]) * factor * times;
        slot.start.v[c] += change;
        slot.end.v[c] += change;
    }
}

void TweenPlayer::BeginLoop(uint32_t index, int steps) {
    TweenSlot& slot = pool_[index];
    if (slot.kind != TweenKind::Sequence) return;  // a tweener's value follows from its loop
    switch (slot.loopType) {
        case LoopType::Yoyo:
            slot.timelineFresh = false;  // turns round where it is
            return;
        case LoopType::Incremental:
            // Shifting comes before the rewind below, because Rewind() writes the start values and
            // would otherwise put targets back at the old start.
            for (const SequenceItem& item : slot.items)
                if (item.child) Shift(item.child, static_cast<float>(steps));
            [[fallthrough]];
        case LoopType::Restart:
            for (size_t i = slot.items.size(); i-- > 0;)
                if (uint32_t c = slot.items[i].child; c && pool_[c].started) Rewind(c);
            slot.timelineTime = 0;
            slot.timelineFresh = true;
            return;
    }
}

void TweenPlayer::Advance(uint32_t index, float dt) {
    TweenSlot& slot = pool_[index];
    if (!slot.started) {
        slot.delayElapsed += dt;
        if (slot.delayElapsed < slot.delay) return;
        // With a delay of 0.5, 0.45 waited and a step of 0.1, the tween starts with 0.05 already
        // played.
        dt = slot.delayElapsed - slot.delay;  // what is left of this frame after the delay
        slot.delayElapsed = slot.delay;
        StartUp(index);
        if (slot.state != TweenState::Alive) return;
    }
    // Duration 1, position 0.9 and a step of 1.3 give 2.2: two loop ends are crossed, leaving 0.2
    // in the third loop. Each crossed end is rendered and its callbacks run in order.
    float time = slot.position + dt;
    for (int crossed = 0;; ++crossed) {
        if (time < slot.duration) {
            Render(index, slot.loop, time);
            if (slot.state != TweenState::Alive) return;
            slot.position = time;
            Invoke(slot.onUpdate);
            return;
        }
        Render(index, slot.loop, slot.duration);
        if (slot.state != TweenState::Alive) return;
        slot.position = slot.duration;
        Invoke(slot.onUpdate);
        if (slot.state != TweenState::Alive) return;
        // Finish() fires the last loop's onStepComplete itself, so this test comes before the call
        // below.
        if (slot.loops >= 0 && slot.loop + 1 >= slot.loops) {
            Finish(index);
            return;
        }
        Invoke(slot.onStepComplete);
        if (slot.state != TweenState::Alive) return;
        time -= slot.duration;
        ++slot.loop;
        slot.position = 0;
        BeginLoop(index, 1);
        if (slot.state != TweenState::Alive) return;
        // An endless tween of no length would otherwise circle here up to the cap each frame; it
        // plays one loop per frame. Time left over on either exit is dropped.
        if ((slot.duration <= 0 && slot.loops < 0) || crossed >= kMaxLoopsPerStep) return;
    }
}

void TweenPlayer::Complete(uint32_t index) {
    TweenSlot& slot = pool_[index];
    if (slot.state != TweenState::Alive) return;
    if (slot.target.IsSet() && !slot.target.Alive()) {
        Kill(index, false);
        return;
    }
    if (!slot.started) {
        // Completing during the delay skips the rest of it, but the tween still starts, so its
        // values are resolved and onStart runs.
        slot.delayElapsed = slot.delay;
        StartUp(index);
        if (slot.state != TweenState::Alive) return;
    }
    // Endless loops end with the loop being played.
    const int last = slot.loops < 0 ? slot.loop : std::max(slot.loops, 1) - 1;
    if (slot.kind == TweenKind::Sequence) {
        // The rest of this pass plays with its callbacks; skipped loops are passed silently.
        Render(index, slot.loop, slot.duration);
        if (slot.state != TweenState::Alive) return;
        if (last > slot.loop) {
            // Raised and lowered around the skipped loops with no return in between; an early exit
            // here would leave callbacks muted for every tween of this player.
            ++silent_;
            if (slot.loopType == LoopType::Yoyo) {
                // Turn to the side the last loop starts from.
                bool lastBackwards = last & 1;
                RenderTimeline(index, lastBackwards ? slot.duration : 0);
            } else {
                BeginLoop(index, last - slot.loop);
            }
            slot.loop = last;
            Render(index, last, slot.duration);
            --silent_;
            if (slot.state != TweenState::Alive) return;
        }
    } else {
        // A value tween's result depends only on loop and position, so it can jump straight to the
        // last loop.
        Render(index, last, slot.duration);
    }
    slot.loop = last;
    slot.position = slot.duration;
    Invoke(slot.onUpdate);
    if (slot.state != TweenState::Alive) return;
    Finish(index);
}

void TweenPlayer::Finish(uint32_t index) {
    TweenSlot& slot = pool_[index];
    // Completing is set before the callbacks, so a Complete() made from one of them returns at
    // once instead of finishing again.
    slot.state = TweenState::Completing;
    Invoke(slot.onStepComplete);
    if (slot.state != TweenState::Completing) return;  // killed meanwhile
    Invoke(slot.onComplete);
    // If onComplete already killed the tween, this call finds it no longer live and onKill does
    // not run twice.
    Kill(index, true);
}

void TweenPlayer::MarkDead(uint32_t index) {
    TweenSlot& slot = pool_[index];
    slot.state = TweenState::Dead;
    for (const SequenceItem& item : slot.items)
        if (item.child) MarkDead(item.child);
}

void TweenPlayer::Kill(uint32_t index, bool callbacks) {
    TweenSlot& slot = pool_[index];
    if (!slot.Live()) return;
    // Marked dead before onKill runs, so a kill from inside that callback has no effect. Children
    // are marked with their sequence, but only the slot named here gets its onKill.
    MarkDead(index);
    pool_.QueueRelease(index);
    if (callbacks) Invoke(slot.onKill);
}

}  // namespace platform
