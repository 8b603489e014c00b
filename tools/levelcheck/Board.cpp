/*
 * Turns level data into the flat list of floors that the solver searches. FromLevel picks the
 * castle or the tower layout and calls AddFloor for each floor it keeps, in play order, so the
 * floors of one tower stay next to each other. Problems are collected in errors while the layout
 * goes on, so one pass can report several.
 */
#include "Board.h"

#include <fmt/format.h>

namespace levelcheck {

namespace {

// Adds one floor record; the hero entry is taken out of the pieces and noted.
void AddFloor(Board& board, const FloorData& data, int tower, int column, int row) {
    BoardFloor floor;
    floor.tower = tower;
    floor.column = column;
    floor.row = row;
    for (const CharData& piece : data.lstCharData) {
        const PieceClass pieceClass = Rules::ClassOf(piece.charID);
        if (pieceClass == PieceClass::Hero) {
            if (board.heroFloor >= 0) {
                board.errors.push_back(
                    fmt::format("a second hero on tower {} floor {}", column, row));
                continue;
            }
            // This floor is pushed at the end of the function, so the current size is the index it
            // will get.
            board.heroFloor = static_cast<int>(board.floors.size());
            board.heroPower = piece.power;
            continue;
        }
        floor.pieces.push_back({piece.charID, piece.power, pieceClass});
    }
    if (floor.pieces.size() > Board::kMaxPiecesPerFloor) {
        board.errors.push_back(fmt::format("tower {} floor {} holds {} pieces (at most {})", column,
                                           row, floor.pieces.size(), Board::kMaxPiecesPerFloor));
        // The level is already marked as faulty; cutting the list keeps every stored floor within
        // the limit.
        floor.pieces.resize(Board::kMaxPiecesPerFloor);
    }
    board.floors.push_back(std::move(floor));
}

}  // namespace

Board Board::FromLevel(const LevelData& level, int levelNumber) {
    Board board;
    board.levelNumber = levelNumber;
    board.castle = level.StyleLevel() == StyleLevel::CASTLE;
    const auto& towers = level.LstTowerData();
    if (board.castle) {
        // One castle from the first three tower records; empty floor records leave gaps and
        // build no floor. No hero tower and no boss.
        if (towers.size() < 3) {
            board.errors.push_back(
                fmt::format("a castle needs three tower records, this one has {}", towers.size()));
        }
        for (size_t t = 0; t < towers.size() && t < 3; ++t) {
            const auto& records = towers[t].lstFloorData;
            for (size_t f = 0; f < records.size(); ++f) {
                if (records[f].lstCharData.empty()) continue;
                // All three columns share tower 0. The row stays the index in the record, so with
                // record 0 empty the first floor built is row 1.
                AddFloor(board, records[f], 0, static_cast<int>(t) + 1, static_cast<int>(f));
            }
        }
        board.towerCount = 1;
    } else {
        AddFloor(board, level.FloorHero(), 0, 0, 0);
        for (size_t t = 0; t < towers.size(); ++t) {
            const auto& records = towers[t].lstFloorData;
            for (size_t f = 0; f < records.size(); ++f) {
                // Unlike in a castle, an empty record still becomes a floor here, one without
                // pieces. Tower 0 is taken by the hero's floor, so the first record becomes tower
                // 1.
                AddFloor(board, records[f], static_cast<int>(t) + 1, static_cast<int>(t) + 1,
                         static_cast<int>(f));
            }
        }
        // Two tower records give a count of 3, the hero's tower included.
        board.towerCount = static_cast<int>(towers.size()) + 1;
        if (level.HasBoss()) {
            const CharData& boss = *level.BossBonus();
            if (Rules::ClassOf(boss.charID) != PieceClass::Enemy) {
                board.errors.push_back(fmt::format("the boss (kind {}) is not an enemy",
                                                   static_cast<int32_t>(boss.charID)));
            }
            board.bossPower = boss.power;
        }
    }
    if (board.heroFloor < 0) board.errors.push_back("no hero (kind 1) on the hero's floor");
    // Tested only when a hero was found, so a missing hero isn't also reported as one without
    // power.
    if (board.heroFloor >= 0 && board.heroPower <= 0) {
        board.errors.push_back(fmt::format("the hero starts with {}", board.heroPower));
    }
    return board;
}

}  // namespace levelcheck
