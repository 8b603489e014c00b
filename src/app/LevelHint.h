#pragma once
// LevelHint: the next good move from the level as it stands now (the hero's number and the
// pieces left, not the level's start), found by the level solver: the floor to drag the hero
// to, or a flick where he must go on on his own floor; or the news that no way to win is left.
// What one level run has searched is kept, so later hints on it answer from memory.

#include <memory>
#include <optional>
#include <string>

#include "SceneBoard.h"

class FloorBase;
class GamePlayManager;

namespace app {

struct LevelHintAnswer {
    enum class Verdict {
        Move,        // `floor` is the next move of a shortest winning line
        NoWayToWin,  // "No way to win from here: try again"
        NotReady,    // the hero is busy, or the scene cannot be read (`why`)
    };
    Verdict verdict = Verdict::NotReady;
    FloorBase* floor = nullptr;  // the floor to move the hero to
    bool flick = false;          // it is the floor he stands on
    int movesLeft = 0;           // moves of the line from here, this one included
    std::string why;
};

class LevelHint {
public:
    // Lays out the level run `manager` has just built; call before the first move. False
    // (with the reason) when the level cannot be laid out.
    bool Bind(GamePlayManager& manager, std::string& error);
    // The hint for the scene as it stands; only while the hero waits for the player.
    LevelHintAnswer Ask(GamePlayManager& manager);

private:
    std::optional<SceneBoard> scene;
    std::unique_ptr<levelcheck::Solver> solver;  // searches scene->Board()
};

}  // namespace app
