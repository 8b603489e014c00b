/*
 * Hands out tween slots by index and takes dead ones back in a batch. Acquire tries the free list
 * of the wanted kind, then the other, and grows the storage only when both are empty. A queued
 * slot stays findable until Sweep, so callers of Find can still receive a dead one and must look
 * at its state.
 */
#include "platform/tween/TweenPool.h"

namespace platform {

namespace {
// Timeline entries reserved for each sequence slot made by Reserve.
constexpr size_t kReservedItems = 8;
}  // namespace

TweenPool::TweenPool() {
    slots_.emplace_back();
}

uint32_t TweenPool::Grow(TweenKind kind) {
    slots_.emplace_back();
    auto index = static_cast<uint32_t>(slots_.size() - 1);
    slots_.back().kind = kind;
    // Room to take every slot back without growing in Sweep.
    if (freeTweeners_.capacity() < slots_.size()) {
        // The three lists are reserved together, so one capacity test serves them all. The first
        // Grow makes two slots and reserves room for 4; the next reserve comes at 5 slots.
        freeTweeners_.reserve(slots_.size() * 2);
        freeSequences_.reserve(slots_.size() * 2);
        pendingRelease_.reserve(slots_.size() * 2);
    }
    return index;
}

uint32_t TweenPool::Acquire(TweenKind kind) {
    auto& preferred = kind == TweenKind::Sequence ? freeSequences_ : freeTweeners_;
    auto& other = kind == TweenKind::Sequence ? freeTweeners_ : freeSequences_;
    uint32_t index;
    if (!preferred.empty()) {
        index = preferred.back();
        preferred.pop_back();
    } else if (!other.empty()) {
        index = other.back();
        other.pop_back();
    } else {
        index = Grow(kind);
    }
    TweenSlot& slot = slots_[index];
    slot.kind = kind;
    slot.state = TweenState::Alive;
    return index;
}

TweenSlot* TweenPool::Find(uint32_t index, uint32_t generation) {
    if (index == 0 || index >= slots_.size()) return nullptr;
    TweenSlot& slot = slots_[index];
    return slot.generation == generation && slot.state != TweenState::Free ? &slot : nullptr;
}

void TweenPool::Release(uint32_t index) {
    TweenSlot& slot = slots_[index];
    // A slot queued twice is released once; otherwise its index would enter a free list twice and
    // two tweens would share it.
    if (slot.state == TweenState::Free) return;
    for (const SequenceItem& item : slot.items)
        if (item.child) Release(item.child);
    // Reset in place, keeping the timeline and curve storage for the next user.
    TweenKind kind = slot.kind;
    // Generation 0 is skipped when the counter wraps, so 4294967295 is followed by 1 and a default
    // TweenId cannot match.
    uint32_t generation = slot.generation + 1 == 0 ? 1 : slot.generation + 1;
    std::vector<SequenceItem> items = std::move(slot.items);
    items.clear();
    AnimationCurve curve = std::move(slot.curve);
    slot = TweenSlot{};
    slot.items = std::move(items);
    slot.curve = std::move(curve);
    slot.generation = generation;
    slot.kind = kind;
    (kind == TweenKind::Sequence ? freeSequences_ : freeTweeners_).push_back(index);
}

void TweenPool::Sweep() {
    // Index loop: releasing never queues more, but keep it safe if it ever did.
    for (size_t i = 0; i < pendingRelease_.size(); ++i)
        Release(pendingRelease_[i]);
    pendingRelease_.clear();
}

void TweenPool::Reserve(int tweeners, int sequences) {
    // Counts free slots, not all slots: with 3 free and 10 asked for, 7 are made. Clamping comes
    // before the cast, which would turn a negative count into a huge size.
    while (freeSequences_.size() < static_cast<size_t>(std::max(sequences, 0))) {
        uint32_t index = Grow(TweenKind::Sequence);
        slots_[index].items.reserve(kReservedItems);
        freeSequences_.push_back(index);
    }
    while (freeTweeners_.size() < static_cast<size_t>(std::max(tweeners, 0)))
        freeTweeners_.push_back(Grow(TweenKind::Tweener));
}

}  // namespace platform
