#include "platform/core/Handle.h"

namespace platform {

Handle HandleTable::Acquire() {
    if (!free_.empty()) {
        uint32_t index = free_.back();
        free_.pop_back();
        return {index, generations_[index]};
    }
    generations_.push_back(1);
    return {static_cast<uint32_t>(generations_.size() - 1), 1};
}

void HandleTable::Release(Handle h) {
    if (!Alive(h)) return;
    // Generation 0 is never handed out, so a wrapped counter still fails old handles.
    uint32_t& g = generations_[h.index];
    g = (g == UINT32_MAX) ? 1 : g + 1;
    free_.push_back(h.index);
}

}  // namespace platform
