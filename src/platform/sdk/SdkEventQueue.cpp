#include "platform/sdk/SdkEventQueue.h"

#include <algorithm>

#include "platform/time/Time.h"

namespace platform {

void SdkEventQueue::Post(std::function<void()> event, double delaySeconds) {
    double due = Time::realtimeAsDouble() + std::max(0.0, delaySeconds);
    entries_.push_back({due, nextOrder_++, std::move(event)});
}

void SdkEventQueue::Deliver() {
    if (entries_.empty()) return;
    // Fixed steps add up to a hair under a whole number of seconds.
    double now = Time::realtimeAsDouble() + 1e-6;
    uint64_t postedBefore = nextOrder_;
    // Small queues (a handful of answers): take the earliest due one each time.
    for (;;) {
        auto next = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->due > now || it->order >= postedBefore) continue;
            if (next == entries_.end() || it->due < next->due ||
                (it->due == next->due && it->order < next->order))
                next = it;
        }
        if (next == entries_.end()) return;
        std::function<void()> event = std::move(next->event);
        entries_.erase(next);
        if (event) event();
    }
}

}  // namespace platform
