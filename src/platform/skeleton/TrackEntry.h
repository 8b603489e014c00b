#pragma once
// TrackEntry: a handle to one animation set on a track of an AnimationState. Copy it freely.
// It is generation-checked: once the entry has ended (replaced or cleared, its end notice
// delivered) or its state is gone, the handle reads as invalid, every getter returns a
// default and every setter does nothing.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Handle.h"

namespace platform {

class AnimationState;
struct SkeletonEvent;
struct TrackEntryState;

class TrackEntry {
public:
    using Callback = std::function<void(TrackEntry)>;
    using EventCallback = std::function<void(TrackEntry, const SkeletonEvent&)>;

    TrackEntry() = default;

    bool IsValid() const;
    explicit operator bool() const { return IsValid(); }
    bool operator==(const TrackEntry& other) const = default;

    int trackIndex() const;
    // "" for an invalid handle.
    const std::string& animationName() const;
    // Length of one pass of the animation, in seconds of animation time.
    float animationDuration() const;

    bool loop() const;
    void SetLoop(bool loop);
    // Speed of this entry; multiplies the state's time scale. Negative values count as 0.
    float timeScale() const;
    void SetTimeScale(float scale);
    // Seconds of animation time played since the entry started (grows past the duration).
    float trackTime() const;
    void SetTrackTime(float seconds);
    // Where in the animation the entry is: wrapped for a looping entry, held at the end for
    // a one-shot.
    float animationTime() const;
    // Seconds still waited before the entry starts playing.
    float delay() const;
    // True once a whole pass has been played.
    bool IsComplete() const;

    // Callbacks replace the previous one; an empty function clears it. They run after the
    // state's update, never inside it.
    // Complete: at the end of every pass of a looping entry (at most once per update), and
    // once when a one-shot reaches its end.
    void SetComplete(Callback callback);
    // Each event key the entry passes.
    void SetEvent(EventCallback callback);
    // The entry is replaced or cleared: its last notice.
    void SetEnd(Callback callback);

private:
    friend class AnimationState;
    TrackEntry(AnimationState* state, Handle stateHandle, uint32_t slot, uint32_t generation)
        : state_(state), stateHandle_(stateHandle), slot_(slot), generation_(generation) {}

    // The entry's state, or null when the handle is stale.
    TrackEntryState* Target() const;

    AnimationState* state_ = nullptr;  // used only after stateHandle_ proves it alive
    Handle stateHandle_;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace platform
