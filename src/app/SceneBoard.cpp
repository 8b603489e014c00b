#include "SceneBoard.h"

#include <fmt/format.h>

#include "level/FloorEnemy.h"
#include "level/GamePlayManager.h"
#include "level/HeroMain.h"
#include "level/TowerCS.h"

namespace app {

namespace {

// The pieces of a scene floor in the order of its record, the hero and destroyed ones left out.
std::vector<CharBase*> StandingPieces(FloorBase* floor) {
    std::vector<CharBase*> pieces;
    auto* enemyFloor = dynamic_cast<FloorEnemy*>(floor);
    if (!enemyFloor) return pieces;
    for (const auto& piece : enemyFloor->lstCharBase)
        if (piece && !dynamic_cast<HeroMain*>(piece.Get())) pieces.push_back(piece.Get());
    return pieces;
}

}  // namespace

std::optional<SceneBoard> SceneBoard::Build(GamePlayManager& manager, std::string& error) {
    SceneBoard scene;
    scene.board = levelcheck::Board::FromLevel(manager.LevelData(), manager.LevelLoaded());
    if (!scene.board.Errors().empty()) {
        error = "the solver cannot lay the level out: " + scene.board.Errors().front();
        return std::nullopt;
    }
    // The hero starts as he stands: a weapon taken before his first move (the start-weapon
    // offer) has added its power to the level's number.
    if (HeroMain* hero = manager.Hero()) scene.board.heroPower = hero->Cur_Power;
    // Per tower (the castle is one), in the order of the level's records, top first; empty
    // castle records build no room.
    const auto& towers = manager.LstTowerEnemy();
    if (static_cast<int>(towers.size()) != scene.board.towerCount) {
        error = fmt::format("the scene built {} towers where the level has {}", towers.size(),
                            scene.board.towerCount);
        return std::nullopt;
    }
    std::vector<size_t> used(towers.size(), 0);
    for (const levelcheck::BoardFloor& bf : scene.board.floors) {
        TowerCS* tower = towers[bf.tower].Get();
        const size_t count = tower ? tower->LstFloor().size() : 0;
        const size_t index = used[bf.tower]++;
        if (index >= count) {
            error = fmt::format("tower {} of the scene has {} floors, fewer than the level's",
                                bf.tower, count);
            return std::nullopt;
        }
        scene.floors.push_back(tower->LstFloor()[index]);
        scene.floorNames.push_back(scene.board.castle
                                       ? fmt::format("column {} floor {}", bf.column, bf.row)
                                       : fmt::format("tower {} floor {}", bf.column, bf.row));
    }
    return scene;
}

int SceneBoard::PiecesOn(int f) const {
    return static_cast<int>(StandingPieces(floors[f].Get()).size());
}

std::optional<levelcheck::Position> SceneBoard::PositionNow(GamePlayManager& manager,
                                                            std::string& error) const {
    HeroMain* hero = manager.Hero();
    if (!hero) {
        error = "no hero";
        return std::nullopt;
    }
    levelcheck::Position position;
    position.power = hero->Cur_Power;
    const auto& towers = manager.LstTowerEnemy();
    for (size_t t = 0; t < towers.size(); ++t)
        if (towers[t].Get() == manager.TowerHero()) position.ownedTower = static_cast<int>(t);
    position.pieces.assign(board.floors.size(), 0);
    for (size_t f = 0; f < board.floors.size(); ++f) {
        // The scene keeps a floor's pieces in record order and only ever takes some away, so
        // each standing piece is the next piece of the record of its kind and number.
        const auto& laid = board.floors[f].pieces;
        size_t next = 0;
        for (CharBase* piece : StandingPieces(floors[f].Get())) {
            while (next < laid.size() &&
                   (laid[next].kind != piece->CharID() || laid[next].power != piece->Power()))
                ++next;
            if (next == laid.size()) {
                error = fmt::format("{} holds a piece the level did not lay there", floorNames[f]);
                return std::nullopt;
            }
            position.pieces[f] |= 1u << next++;
        }
    }
    return position;
}

}  // namespace app
