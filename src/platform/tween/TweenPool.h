#pragma once
// Storage for tween slots. Slots never move (a callback may create tweens while another slot's
// code is running), are reused through free lists, and a released slot's generation changes so
// old handles stop matching. Slots last used by sequences are kept apart so their timeline
// storage is reused by the next sequence.

#include <algorithm>
#include <deque>
#include <vector>

#include "platform/tween/TweenSlot.h"

namespace platform {

class TweenPool {
public:
    // Index 0 is never handed out (it means "no slot").
    TweenPool();

    // A reset slot marked Alive.
    uint32_t Acquire(TweenKind kind);
    // Queues a dead top-level slot (with its children) for Sweep.
    void QueueRelease(uint32_t index) { pendingRelease_.push_back(index); }
    // Returns every queued slot to the free lists. Call when no slot code is running.
    void Sweep();

    TweenSlot& operator[](uint32_t index) { return slots_[index]; }
    const TweenSlot& operator[](uint32_t index) const { return slots_[index]; }
    // The slot a handle names, while that slot is still the same tween.
    TweenSlot* Find(uint32_t index, uint32_t generation);

    // Makes room for this many slots of each kind without growing later.
    void Reserve(int tweeners, int sequences);
    size_t size() const { return slots_.size(); }

private:
    void Release(uint32_t index);
    uint32_t Grow(TweenKind kind);

    std::deque<TweenSlot> slots_;
    std::vector<uint32_t> freeTweeners_, freeSequences_;
    std::vector<uint32_t> pendingRelease_;
};

}  // namespace platform
