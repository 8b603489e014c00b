#pragma once
// A level laid out the way the checker searches it: every floor the hero may stand on, grouped
// by the tower it belongs to in play order (the hero's tower first, then the enemy towers; a
// castle is one tower of three columns), with each piece's rule class.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Rules.h"
#include "data/LevelData.h"

namespace levelcheck {

struct BoardPiece {
    CharID kind = CharID::NONE;
    int32_t power = 0;
    PieceClass pieceClass = PieceClass::Enemy;
};

struct BoardFloor {
    int tower = 0;   // index in play order: 0 is the hero's tower (or the castle)
    int column = 0;  // printed tower number: 0 hero, 1.. enemy towers, castle columns 1..3
    int row = 0;     // printed floor number: the floor's index in its record, 0 is the top
    std::vector<BoardPiece> pieces;  // data order; the hero meets the last one first
};

class Board {
public:
    // Lays out `level` (number `levelNumber` decides the walking rule). Problems that keep the
    // level from being built are listed in Errors().
    static Board FromLevel(const LevelData& level, int levelNumber);

    // The most pieces one floor may hold (the search keeps a floor's pieces as bits).
    static constexpr size_t kMaxPiecesPerFloor = 32;

    int levelNumber = 0;
    bool castle = false;
    std::vector<BoardFloor> floors;  // grouped by tower, towers in play order
    int towerCount = 0;              // towers in play order, the hero's included
    int heroFloor = -1;              // index into floors
    int64_t heroPower = 0;
    std::optional<int32_t> bossPower;
    std::vector<std::string> errors;

    const std::vector<std::string>& Errors() const { return errors; }
};

}  // namespace levelcheck
