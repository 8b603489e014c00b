#pragma once
// AnimationState: plays animations of one figure on numbered tracks. Higher tracks are
// applied over lower ones (a value keyed on both comes from the higher track).
//
// Each frame: Update(delta) advances the tracks and then delivers the notices it queued
// (events, completions, ends) in the order they happened; Apply(skeleton) poses the figure.
// Across a loop seam the order is: events before the seam, completion, events after it.
// Notices caused outside Update (an entry replaced by SetAnimation, a cleared track) are
// delivered before that call returns. Callbacks may set or clear animations: new notices
// join the queue being delivered, so nothing recurses. An entry replaced by a callback raises
// nothing more than its end notice.
//
// An animation set while the track plays another replaces it at once (no cross-fade).

#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/skeleton/Animation.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/TrackEntry.h"

namespace platform {

class Skeleton;

// What the state keeps for one entry; reached from outside only through TrackEntry.
struct TrackEntryState {
    uint32_t generation = 1;
    bool inUse = false;
    const Animation* animation = nullptr;
    int track = 0;
    bool loop = false;
    float timeScale = 1;
    double trackTime = 0;    // double: a looping idle runs for hours without drifting
    float delay = 0;         // seconds still waited once current
    double startAt = 0;      // queued: the previous entry's track time at which this one starts
    bool started = false;    // updated once: keys at time 0 fire on the first update
    bool completed = false;  // one-shot: its completion was sent
    bool ended = false;      // its end notice is queued
    std::shared_ptr<TrackEntry::Callback> onComplete, onEnd;
    std::shared_ptr<TrackEntry::EventCallback> onEvent;
};

// Notices of every entry of a state, after the entry's own callbacks.
struct AnimationListener {
    TrackEntry::Callback complete;
    TrackEntry::EventCallback event;
    TrackEntry::Callback end;
};

class AnimationState {
public:
    static constexpr int kMaxTracks = 32;

    // Null data plays nothing but the empty animation.
    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    const SkeletonData& data() const { return *data_; }

    // Replaces what plays on the track (and what was queued there). An unknown name is logged
    // and plays the empty animation instead, so whoever waits for its completion still gets it.
    TrackEntry SetAnimation(int track, std::string_view animationName, bool loop);
    TrackEntry SetAnimation(int track, const Animation& animation, bool loop);
    // Queues an animation after the last one on the track: it starts once that one has played
    // its pass (a looping one: the pass under way when this is called) plus `delay` seconds.
    // On an empty track it starts after `delay`.
    TrackEntry AddAnimation(int track, std::string_view animationName, bool loop, float delay = 0);
    TrackEntry AddAnimation(int track, const Animation& animation, bool loop, float delay = 0);
    // A one-shot animation of no length and no keys: completes on the next update.
    TrackEntry SetEmptyAnimation(int track);
    // Ends what plays and what is queued on the track; it then plays nothing.
    void ClearTrack(int track);
    void ClearTracks();

    // What plays on the track now; invalid when nothing does.
    TrackEntry GetCurrent(int track) const;
    int trackCount() const { return static_cast<int>(tracks_.size()); }

    // Speed of the whole figure; multiplies every entry's own time scale.
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

    void Update(float delta);
    // Bones go back to the set-up pose, then every track poses them in order.
    void Apply(Skeleton& skeleton);

    // Returns an id for RemoveListener.
    int AddListener(AnimationListener listener);
    void RemoveListener(int id);

    static const Animation& EmptyAnimation();

private:
    friend class TrackEntry;

    struct Track {
        int current = -1;        // entry slot
        std::vector<int> queue;  // entry slots added after it, in order
    };
    enum class NoticeKind : uint8_t { Event, Complete, End, Dropped };
    struct Notice {
        NoticeKind kind;
        int slot;
        const SkeletonEvent* event;
    };
    struct ListenerSlot {
        int id;
        std::shared_ptr<AnimationListener> listener;  // null once removed
    };

    TrackEntryState* Find(const TrackEntry& handle);
    TrackEntry HandleOf(int slot) const;
    Track* TrackAt(int track, const char* operation);
    int NewEntry(const Animation& animation, int track, bool loop);
    void EndEntry(int slot);
    // Ends the track's current and queued entries, leaving it empty.
    void EndTrack(Track& t);
    void ReleaseEntry(int slot);
    void Advance(int slot, double step);
    void QueueEvents(int slot, double lo, double hi, bool includeLo);
    void Drain();
    void Deliver(const Notice& notice);
    const Animation& Resolve(std::string_view animationName, const char* operation) const;

    std::shared_ptr<const SkeletonData> data_;
    Handle handle_;  // proves to TrackEntry handles that this state is alive
    std::vector<TrackEntryState> entries_;
    std::vector<int> freeEntries_;
    std::vector<Track> tracks_;
    std::vector<Notice> notices_;
    std::vector<const Animation*> endedAnimations_;  // slots to reset at the next Apply
    std::vector<ListenerSlot> listeners_;
    int nextListenerId_ = 1;
    float timeScale_ = 1;
    bool draining_ = false;
    size_t drainIndex_ = 0;  // the notice being delivered
};

}  // namespace platform
