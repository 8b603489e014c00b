#pragma once
// The uniform draws the level's pieces share, all from the one seedable random source so a
// seeded run (a test, a replay) draws the same every time.

#include <string>
#include <vector>

#include "platform/time/Random.h"

// One name of the list, uniformly ("" for an empty list, with nothing drawn).
inline const std::string& DrawName(const std::vector<std::string>& names) {
    static const std::string none;
    if (names.empty()) return none;
    return names[platform::Random::Range(0, static_cast<int>(names.size()))];
}

// Depth of a thrown figure's push: none, half or all of `depth`, each a third of the time.
inline float DrawThrowDepth(float depth) {
    switch (platform::Random::Range(0, 3)) {
        case 2:
            return depth;
        case 1:
            return depth * 0.5f;
        default:
            return 0;
    }
}
