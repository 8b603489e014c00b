#pragma once
// The one seedable random source behind every uniform draw of the game.

#include <cstdint>
#include <random>

namespace platform {

class Random {
public:
    static void InitState(uint32_t seed) {
        engine_.seed(seed);
        looks_.seed(seed);
    }
    // Uniform in [0, 1).
    static float value() { return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f); }
    // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive) {
        if (maxExclusive <= minInclusive) return minInclusive;
        uint32_t span = static_cast<uint32_t>(maxExclusive - minInclusive);
        return minInclusive + static_cast<int>(engine_() % span);
    }
    // Uniform float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive) {
        return minInclusive + (maxInclusive - minInclusive) * value();
    }
    static uint32_t NextRaw() { return engine_(); }

    // Draws for looks alone (particles), from a source of their own: how many a frame takes
    // depends on frame timing, and must never shift the draws that decide the game.
    static float LooksValue() { return static_cast<float>(looks_() >> 8) * (1.0f / 16777216.0f); }
    static float LooksRange(float minInclusive, float maxInclusive) {
        return minInclusive + (maxInclusive - minInclusive) * LooksValue();
    }
    static int LooksRange(int minInclusive, int maxExclusive) {
        if (maxExclusive <= minInclusive) return minInclusive;
        return minInclusive +
               static_cast<int>(looks_() % static_cast<uint32_t>(maxExclusive - minInclusive));
    }

private:
    static inline std::mt19937 engine_{5489u};
    static inline std::mt19937 looks_{5489u};
};

}  // namespace platform
