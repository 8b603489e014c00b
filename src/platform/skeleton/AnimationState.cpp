/*
 * Plays animations on numbered tracks and poses a skeleton from them. Entries live in reusable
 * slots, and a track holds the slot of its current entry and a queue of waiting ones. Update()
 * moves the track times and collects notices, which Drain() hands to callbacks once the tracks
 * have moved. An ended entry keeps its slot until its End notice is delivered. Apply() builds the
 * pose from the track times, so it belongs after Update() in a frame.
 */
#include "platform/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "platform/skeleton/Skeleton.h"
#include "platform/system/Log.h"

namespace platform {

// One shared instance that outlives the figures using it. It has no timelines and lasts 0 s, so it
// poses nothing and a non-looping entry completes on its first advance.
const Animation& AnimationState::EmptyAnimation() {
    static const Animation empty = [] {
        Animation a;
        a.name = "<empty>";
        return a;
    }();
    return empty;
}

// Null data is swapped for SkeletonData::Empty(), which is why the methods below use data_ without
// a check.
AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data)
    : data_(data ? std::move(data) : SkeletonData::Empty()), handle_(HandleTable::Acquire()) {
    notices_.reserve(16);
    // Room for every animation the figure has (and the empty one), so a frame that ends
    // several never grows the list.
    endedAnimations_.reserve(data_->animations.size() + 1);
}

// Entries still playing are dropped without their end notices: whoever would hear them is
// being destroyed along with the figure.
AnimationState::~AnimationState() {
    HandleTable::Release(handle_);
}

// ---- entries ----

TrackEntryState* AnimationState::Find(const TrackEntry& handle) {
    // A handle stops matching once its entry is released: one made at generation 3 fails when the
    // slot moves on to 4, even if a new entry uses that slot.
    if (handle.state_ != this || handle.slot_ >= entries_.size()) return nullptr;
    TrackEntryState& e = entries_[handle.slot_];
    return e.inUse && e.generation == handle.generation_ ? &e : nullptr;
}

TrackEntry AnimationState::HandleOf(int slot) const {
    if (slot < 0) return {};
    return TrackEntry(const_cast<AnimationState*>(this), handle_, static_cast<uint32_t>(slot),
                      entries_[slot].generation);
}

// Creates tracks up to the one asked for: track 3 on an empty list makes 0 to 3. Out of range
// gives null, and the callers then return an empty handle.
AnimationState::Track* AnimationState::TrackAt(int track, const char* operation) {
    if (track < 0 || track >= kMaxTracks) {
        Log::Error(fmt::format("[Skeleton] {}: {} on track {}: tracks are 0..{}", data_->name,
                               operation, track, kMaxTracks - 1));
        return nullptr;
    }
    if (track >= static_cast<int>(tracks_.size())) tracks_.resize(track + 1);
    return &tracks_[track];
}

// An unknown name yields the empty animation, so callers still get a working entry.
const Animation& AnimationState::Resolve(std::string_view animationName,
                                         const char* operation) const {
    if (const Animation* found = data_->FindAnimation(animationName)) return *found;
    if (!data_->IsStandIn())
        Log::Error(fmt::format("[Skeleton] {}: {}: no animation named '{}'", data_->name, operation,
                               animationName));
    return EmptyAnimation();
}

int AnimationState::NewEntry(const Animation& animation, int track, bool loop) {
    int slot;
    if (!freeEntries_.empty()) {
        slot = freeEntries_.back();
        freeEntries_.pop_back();
    } else {
        slot = static_cast<int>(entries_.size());
        entries_.emplace_back();
    }
    TrackEntryState& e = entries_[slot];
    // Kept across the reset; starting again from the default could make an old handle match the
    // new entry.
    uint32_t generation = e.generation;
    e = TrackEntryState{};
    e.generation = generation;
    e.inUse = true;
    // Only the address is kept, here and later in notices_ and endedAnimations_, so the animation
    // has to outlive the entry and the next Apply().
    e.animation = &animation;
    e.track = track;
    e.loop = loop;
    return slot;
}

void AnimationState::EndEntry(int slot) {
    TrackEntryState& e = entries_[slot];
    // Ending twice is harmless: an entry gets a single End notice.
    if (e.ended) return;
    e.ended = true;
    // Ended by a callback: what the entry would still have raised later in this update is
    // dropped, since it stops playing here.
    if (draining_)
        for (size_t i = drainIndex_ + 1; i < notices_.size(); ++i)
            if (notices_[i].slot == slot && notices_[i].kind != NoticeKind::End)
                notices_[i].kind = NoticeKind::Dropped;
    notices_.push_back({NoticeKind::End, slot, nullptr});
    // Listed once even if it ended on several tracks; Apply() resets its slots and empties the
    // list.
    if (std::find(endedAnimations_.begin(), endedAnimations_.end(), e.animation) ==
        endedAnimations_.end())
        endedAnimations_.push_back(e.animation);
}

void AnimationState::ReleaseEntry(int slot) {
    TrackEntryState& e = entries_[slot];
    e.inUse = false;
    // Wraps from the largest value to 1, so a release never yields generation 0.
    e.generation = e.generation == UINT32_MAX ? 1 : e.generation + 1;
    // Frees what the callbacks captured now, not when the slot is next used.
    e.onComplete.reset();
    e.onEvent.reset();
    e.onEnd.reset();
    freeEntries_.push_back(slot);
}

// ---- setting animations ----

TrackEntry AnimationState::SetAnimation(int track, std::string_view animationName, bool loop) {
    return SetAnimation(track, Resolve(animationName, "SetAnimation"), loop);
}

TrackEntry AnimationState::SetAnimation(int track, const Animation& animation, bool loop) {
    Track* t = TrackAt(track, "SetAnimation");
    if (!t) return {};
    EndTrack(*t);
    int slot = NewEntry(animation, track, loop);
    t = &tracks_[track];
    t->current = slot;
    // Taken before Drain(), since an end callback may replace this entry and free its slot. The
    // handle is then stale and cannot name the slot's next user.
    TrackEntry handle = HandleOf(slot);
    Drain();
    return handle;
}

TrackEntry AnimationState::AddAnimation(int track, std::string_view animationName, bool loop,
                                        float delay) {
    return AddAnimation(track, Resolve(animationName, "AddAnimation"), loop, delay);
}

TrackEntry AnimationState::AddAnimation(int track, const Animation& animation, bool loop,
                                        float delay) {
    Track* t = TrackAt(track, "AddAnimation");
    if (!t) return {};
    delay = std::max(delay, 0.f);
    int slot = NewEntry(animation, track, loop);
    t = &tracks_[track];
    TrackEntryState& e = entries_[slot];
    // On an idle track the entry becomes current at once and Update() counts down its delay.
    if (t->current < 0) {
        e.delay = delay;
        t->current = slot;
        return HandleOf(slot);
    }
    int previousSlot = t->queue.empty() ? t->current : t->queue.back();
    const TrackEntryState& previous = entries_[previousSlot];
    double duration = previous.animation->duration;
    // A looping current entry is left at the end of its running pass: with duration 2 and track
    // time 5, ceil(2.5) = 3 passes give 6, and a delay of 0.5 makes startAt 6.5. At track time 0
    // the maximum still grants one whole pass. A queued entry has not begun, so it counts as one
    // pass even if it loops.
    double passEnd = duration;
    if (previousSlot == t->current && previous.loop && duration > 0)
        passEnd = std::max(1.0, std::ceil(previous.trackTime / duration)) * duration;
    // Measured on the previous entry's track time, not on this entry's own.
    e.startAt = passEnd + delay;
    t->queue.push_back(slot);
    return HandleOf(slot);
}

TrackEntry AnimationState::SetEmptyAnimation(int track) {
    return SetAnimation(track, EmptyAnimation(), false);
}

void AnimationState::EndTrack(Track& t) {
    // Queued entries get End notices too, ahead of the current one, though they never played. No
    // callback runs here, so the queue cannot change during the loop; callers drain afterwards.
    for (int queued : t.queue)
        EndEntry(queued);
    t.queue.clear();
    if (t.current >= 0) EndEntry(t.current);
    t.current = -1;
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || track >= static_cast<int>(tracks_.size())) return;
    EndTrack(tracks_[track]);
    Drain();
}

void AnimationState::ClearTracks() {
    // All tracks are ended before Drain(), because a callback may set animations and so grow
    // tracks_.
    for (Track& t : tracks_)
        EndTrack(t);
    Drain();
}

TrackEntry AnimationState::GetCurrent(int track) const {
    if (track < 0 || track >= static_cast<int>(tracks_.size())) return {};
    return HandleOf(tracks_[track].current);
}

// ---- time ----

void AnimationState::Update(float delta) {
    double scaled = static_cast<double>(std::max(delta, 0.f)) * timeScale_;
    for (size_t track = 0; track < tracks_.size(); ++track) {
        int slot = tracks_[track].current;
        if (slot < 0) continue;
        TrackEntryState& e = entries_[slot];
        double step = scaled * e.timeScale;
        if (e.delay > 0) {
            // The wait ignores the entry's own time scale, which applies only to the remainder.
            // With delay 0.1, a scaled frame of 0.25 and time scale 2, 0.15 is left over and the
            // step is 0.3.
            e.delay -= static_cast<float>(scaled);
            if (e.delay > 0) continue;
            step = -e.delay * e.timeScale;  // the part of the frame after the wait
            e.delay = 0;
        }
        Advance(slot, step);
        Track& t = tracks_[track];
        // Checked after Advance(), so a Complete notice from this frame comes before the End. One
        // queued entry at most takes over per Update, and it begins at track time 0.
        if (!t.queue.empty() && entries_[slot].trackTime >= entries_[t.queue.front()].startAt) {
            EndEntry(slot);
            t.current = t.queue.front();
            t.queue.erase(t.queue.begin());
        }
    }
    Drain();
}

// Queues the notices of one entry moving from its track time to track time + step.
void AnimationState::Advance(int slot, double step) {
    TrackEntryState& e = entries_[slot];
    double previous = e.trackTime, next = previous + step;
    // The first advance includes events exactly at its start time; later ones exclude it, as the
    // step before has already raised them.
    bool first = !e.started;
    e.started = true;
    // Grows on past the duration, since queued entries compare their startAt with it; Apply()
    // wraps or clamps it.
    e.trackTime = next;
    double duration = e.animation->duration;
    if (e.loop && duration > 0) {
        // With duration 2, going from 1.5 to 2.5 raises the events in (1.5, 2], one Complete, then
        // those in [0, 0.5]. Going from 1.5 to 6.5 raises just the same.
        double startCycle = std::floor(previous / duration);
        double endCycle = std::floor(next / duration);
        double from = previous - startCycle * duration;
        if (endCycle <= startCycle) {
            QueueEvents(slot, from, next - startCycle * duration, first);
        } else {
            // Passes jumped over whole within one frame raise nothing of their own.
            QueueEvents(slot, from, duration, first);
            notices_.push_back({NoticeKind::Complete, slot, nullptr});
            QueueEvents(slot, 0, std::max(0.0, next - endCycle * duration), true);
        }
    } else if (e.loop) {
        // A loop of zero length raises its events once but completes on each advance.
        if (first) QueueEvents(slot, 0, 0, true);
        notices_.push_back({NoticeKind::Complete, slot, nullptr});
    } else if (!e.completed) {
        QueueEvents(slot, previous, std::min(next, duration), first);
        // Completes once; the flag keeps later advances from raising anything more.
        if (next >= duration) {
            e.completed = true;
            notices_.push_back({NoticeKind::Complete, slot, nullptr});
        }
    }
}

void AnimationState::QueueEvents(int slot, double lo, double hi, bool includeLo) {
    const Animation& animation = *entries_[slot].animation;
    size_t first, last;
    animation.EventsBetween(lo, hi, includeLo, first, last);
    for (size_t i = first; i < last; ++i)
        notices_.push_back({NoticeKind::Event, slot, &animation.events[i]});
}

void AnimationState::Apply(Skeleton& skeleton) {
    // Timelines change nothing before their first key, so without this a bone would keep last
    // frame's pose.
    skeleton.SetBonesToSetupPose();
    // Done before the tracks are applied, so an animation that ended on one track but plays on
    // another sets its slots again.
    for (const Animation* ended : endedAnimations_)
        ended->ResetSlots(skeleton);
    endedAnimations_.clear();
    // Tracks go in rising order, so where two set the same slot colour or attachment the higher
    // one wins.
    for (const Track& t : tracks_) {
        if (t.current < 0) continue;
        const TrackEntryState& e = entries_[t.current];
        if (e.delay > 0) continue;
        double duration = e.animation->duration;
        double time = e.trackTime;
        // With duration 2 and track time 5, a looping entry is posed at 1 and any other holds its
        // end at 2.
        if (e.loop && duration > 0)
            time = std::fmod(time, duration);
        else
            time = std::min(time, duration);
        e.animation->Apply(skeleton, static_cast<float>(time));
    }
}

// ---- notices ----

void AnimationState::Drain() {
    if (draining_) return;  // a callback's own changes join the queue being delivered
    draining_ = true;
    // The size is read anew each pass, so notices added by callbacks go out in this same drain.
    // The index is a member because EndEntry() uses it to find what is still undelivered.
    for (drainIndex_ = 0; drainIndex_ < notices_.size(); ++drainIndex_) {
        Notice notice = notices_[drainIndex_];  // callbacks may grow the queue
        Deliver(notice);
    }
    notices_.clear();
    // Removes the listeners that RemoveListener() could only empty during delivery.
    std::erase_if(listeners_, [](const ListenerSlot& l) { return !l.listener; });
    draining_ = false;
}

void AnimationState::Deliver(const Notice& notice) {
    TrackEntry handle = HandleOf(notice.slot);
    // Copies keep each callback alive while it runs, even if it replaces itself.
    TrackEntryState& e = entries_[notice.slot];
    switch (notice.kind) {
        case NoticeKind::Dropped:
            break;
        case NoticeKind::Event: {
            std::shared_ptr<TrackEntry::EventCallback> own = e.onEvent;
            if (own && *own) (*own)(handle, *notice.event);
            // Walked by index because a callback may add listeners; one added now hears this
            // notice as well.
            for (size_t i = 0; i < listeners_.size(); ++i) {
                std::shared_ptr<AnimationListener> l = listeners_[i].listener;
                if (l && l->event) l->event(handle, *notice.event);
            }
            break;
        }
        case NoticeKind::Complete:
        case NoticeKind::End: {
            bool complete = notice.kind == NoticeKind::Complete;
            std::shared_ptr<TrackEntry::Callback> own = complete ? e.onComplete : e.onEnd;
            if (own && *own) (*own)(handle);
            for (size_t i = 0; i < listeners_.size(); ++i) {
                std::shared_ptr<AnimationListener> l = listeners_[i].listener;
                if (!l) continue;
                const TrackEntry::Callback& fn = complete ? l->complete : l->end;
                if (fn) fn(handle);
            }
            // Comes after the last end callback, so the handle they receive still finds its entry.
            if (!complete) ReleaseEntry(notice.slot);
            break;
        }
    }
}

int AnimationState::AddListener(AnimationListener listener) {
    int id = nextListenerId_++;
    listeners_.push_back({id, std::make_shared<AnimationListener>(std::move(listener))});
    return id;
}

void AnimationState::RemoveListener(int id) {
    // Only emptied at first: erasing during delivery would shift the indexes Deliver() is walking.
    // An unknown id changes nothing.
    for (ListenerSlot& l : listeners_)
        if (l.id == id) l.listener.reset();
    if (!draining_) std::erase_if(listeners_, [](const ListenerSlot& l) { return !l.listener; });
}

}  // namespace platform
