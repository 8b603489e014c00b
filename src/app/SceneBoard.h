#pragma once
// SceneBoard: the level solver's board laid over the level scene as built: which floor of the
// scene each board floor is, and the position of play the scene stands in now (the hero's
// number, the pieces left, the tower he owns). The autoplay and the hint read the scene
// through it.

#include <optional>
#include <string>
#include <vector>

#include "Board.h"
#include "Solver.h"
#include "platform/core/Ref.h"

class FloorBase;
class GamePlayManager;

namespace app {

class SceneBoard {
public:
    // Lays out the level `manager` runs; call it once the level is built, before the first
    // move (emptied floors leave the scene later). Nothing on failure, with the reason.
    static std::optional<SceneBoard> Build(GamePlayManager& manager, std::string& error);

    const levelcheck::Board& Board() const { return board; }
    // The scene floor of board floor `f`; null once it has gone.
    FloorBase* Floor(int f) const { return floors[f].Get(); }
    // "tower 2 floor 1" (or "column 1 floor 0" in a castle), for reports.
    const std::string& FloorName(int f) const { return floorNames[f]; }
    // Pieces standing on board floor `f` in the scene, the hero not counted.
    int PiecesOn(int f) const;
    // The position of play the scene stands in; nothing (with the reason) when a piece of the
    // scene is not one the level laid there.
    std::optional<levelcheck::Position> PositionNow(GamePlayManager& manager,
                                                    std::string& error) const;

private:
    levelcheck::Board board;
    std::vector<platform::Ref<FloorBase>> floors;
    std::vector<std::string> floorNames;
};

}  // namespace app
