#pragma once
// LevelHint: the next good move from the level as it stands now (the hero's number and the
// pieces left, not the level's start), found by the level solver: the floor to drag the hero
// to, or a flick where he must go on on his own floor; or the news that no way to win is left.
// What one level run has searched is kept, so later hints on it answer from memory.

#include <memory>
#include <optional>
#include <string>

#include "SceneBoard.h"
#include "level_screens/LevelHintAnswer.h"

class FloorBase;
class GamePlayManager;

namespace app {

// The answer is the game's own, so the HUD can show it.
using LevelHintAnswer = ::LevelHintAnswer;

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
