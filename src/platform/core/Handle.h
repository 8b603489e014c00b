#pragma once
// Generation-checked handles: every object and component owns one slot, and a handle to a
// destroyed target fails the liveness test instead of dangling.

#include <cstdint>
#include <vector>

namespace platform {

struct Handle {
    uint32_t index = 0;  // 0 is the null handle
    uint32_t generation = 0;
    constexpr bool operator==(const Handle&) const = default;
};

class HandleTable {
public:
    static Handle Acquire();
    static void Release(Handle h);
    static bool Alive(Handle h) {
        return h.index != 0 && h.index < generations_.size() &&
               generations_[h.index] == h.generation;
    }

private:
    static inline std::vector<uint32_t> generations_{0};
    static inline std::vector<uint32_t> free_;
};

}  // namespace platform
