#pragma once
// What a stand-in SDK has to say, held until the frame's event phase delivers it: each answer
// is due at a real time (seconds since start, unaffected by the time scale), and answers that
// are due run in the order they were posted. An answer posted while others are delivered
// waits for the next delivery, so SDK calls made from a handler never answer inside it.

#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

class SdkEventQueue {
public:
    void Post(std::function<void()> event, double delaySeconds = 0);
    void Deliver();
    void Clear() { entries_.clear(); }
    size_t Size() const { return entries_.size(); }

private:
    struct Entry {
        double due;
        uint64_t order;
        std::function<void()> event;
    };
    std::vector<Entry> entries_;
    uint64_t nextOrder_ = 0;
};

}  // namespace platform
