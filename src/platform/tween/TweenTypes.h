#pragma once
// Small value types shared by the tween handles, the factories and the engine.

#include <cstdint>

namespace platform {

// How a tween with several loops plays each one after the first.
enum class LoopType {
    Restart,      // from the start again
    Yoyo,         // backwards, then forwards, ...
    Incremental,  // from where the previous loop ended, by the same change
};

// How a rotation tween reaches its angle (degrees).
enum class RotateMode {
    Fast,           // the shortest way, never more than half a turn
    FastBeyond360,  // straight to the angle as given: 720 from 0 spins twice
    LocalAxisAdd,   // adds the angle to the current one
};

// Names one pooled tween: the engine it belongs to, the slot, and the slot's generation.
struct TweenId {
    uint32_t engine = 0;  // 0: no tween
    uint32_t index = 0;
    uint32_t generation = 0;
    constexpr bool operator==(const TweenId&) const = default;
};

}  // namespace platform
