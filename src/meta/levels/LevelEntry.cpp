/*
 * Sorts levels against the saved one: with 7 saved, 6 is passed, 7 current and 8 locked.
 */
#include "meta/levels/LevelEntry.h"

#include <algorithm>

LevelState LevelEntry::StateOf(int level, int savedLevel) {
    if (level < savedLevel) return LevelState::PASSED;
    return level == savedLevel ? LevelState::CURRENT : LevelState::LOCKED;
}

int LevelEntry::ListedCount(int savedLevel) {
    // Saved level 95 gives 95 + 1 + 8 = 104; up to 91 the hundred stands.
    return std::max(AUTHORED_LEVELS, std::max(savedLevel, 0) + 1 + LOCKED_AHEAD);
}
