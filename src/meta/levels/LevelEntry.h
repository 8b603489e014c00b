#pragma once
// A level as the level list shows it: its number (from 0) and how far the player is with it.
// Passed levels are those below the saved Level, the current one is the saved Level (the next
// to play), every later one is locked.

enum class LevelState { PASSED, CURRENT, LOCKED };

struct LevelEntry {
    int level = 0;
    LevelState state = LevelState::LOCKED;

    static LevelState StateOf(int level, int savedLevel);
    // How many level numbers the list shows: the authored hundred, and always a few locked
    // ones past the current level, so a player past the hundred still sees where he goes.
    static int ListedCount(int savedLevel);

    static constexpr int AUTHORED_LEVELS = 100;
    static constexpr int LOCKED_AHEAD = 8;
};
