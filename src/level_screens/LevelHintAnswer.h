#pragma once
// LevelHintAnswer: what the level's hint says from the level as it stands: the floor to move
// the hero to, that no way to win is left, or why there is no answer now.

#include <string>

class FloorBase;

struct LevelHintAnswer {
    enum class Verdict {
        Move,        // `floor` is the next move of a shortest winning line
        NoWayToWin,  // "No way to win from here: try again"
        NotReady,    // the hero is busy, or the scene cannot be read (`why`)
    };
    Verdict verdict = Verdict::NotReady;
    FloorBase* floor = nullptr;  // the floor to move the hero to (read it at once)
    bool flick = false;          // it is the floor he stands on
    int movesLeft = 0;           // moves of the line from here, this one included
    std::string where;           // the floor in words ("tower 2 floor 1"), for analytics
    std::string why;
};
