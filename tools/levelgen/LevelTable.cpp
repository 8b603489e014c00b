#include "LevelTable.h"

#include <fmt/format.h>

#include "Difficulty.h"
#include "LevelCheck.h"

namespace levelgen {

namespace {

void Count(LevelRow& row, const levelcheck::BoardPiece& piece) {
    using levelcheck::PieceClass;
    switch (piece.pieceClass) {
        case PieceClass::Enemy:
            ++row.enemies;
            break;
        case PieceClass::Weapon:
        case PieceClass::AdWeapon:
            ++row.weapons;
            break;
        case PieceClass::AddTrap:
            ++row.traps;
            break;
        case PieceClass::MultiplyTrap:
            ++row.multipliers;
            break;
        case PieceClass::Item:
            piece.kind == CharID::KEY ? ++row.keys : ++row.emeralds;
            break;
        case PieceClass::Condition:
            ++row.locks;
            break;
        case PieceClass::Goal:
            ++row.goals;
            break;
        case PieceClass::BonusChest:
            ++row.bonusChests;
            break;
        case PieceClass::Hero:
            break;
    }
}

}  // namespace

std::vector<LevelRow> LevelTable::Rows(const std::string& folder,
                                       std::vector<std::string>& errors) {
    std::vector<LevelRow> rows;
    for (const std::string& file : levelcheck::LevelCheck::LevelFiles(folder)) {
        const levelcheck::LevelReport report = levelcheck::LevelCheck::CheckFile(file);
        if (!report.errors.empty()) {
            errors.push_back(report.Describe());
            continue;
        }
        LevelRow row;
        row.level = report.levelNumber;
        row.castle = report.board.castle;
        row.towers = report.board.castle ? 1 : report.board.towerCount - 1;
        row.boss = report.board.bossPower.has_value();
        for (const levelcheck::BoardFloor& floor : report.board.floors) {
            if (floor.tower == 0 && !report.board.castle) continue;  // the hero's own floor
            if (!floor.pieces.empty()) ++row.floors;
            for (const levelcheck::BoardPiece& piece : floor.pieces)
                Count(row, piece);
        }
        row.winnable = report.result.winnable;
        row.difficulty = Difficulty::Of(report.result).Total();
        rows.push_back(row);
    }
    return rows;
}

std::string LevelTable::Markdown(const std::vector<LevelRow>& rows) {
    std::string text =
        "# Levels\n\n"
        "Made by `levelgen table assets/LevelData`; do not edit by hand. A test compares it with\n"
        "the level files, so a level changed without making the table again fails the tests.\n"
        "Levels count from 0 (the player sees the number + 1); 1001 is the bonus level.\n"
        "Difficulty is the solver's score (tools/levelgen/README.md).\n\n"
        "| Level | Style | Towers | Floors | Enemies | Weapons | Traps | Multipliers | Keys | "
        "Locks | Emeralds | Goals | Bonus chests | Boss | Difficulty |\n"
        "|---:|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---|---:|\n";
    for (const LevelRow& row : rows) {
        text += fmt::format(
            "| {} | {} | {} | {} | {} | {} | {} | {} | {} | {} | {} | {} | {} | {} | {} |\n",
            row.level, row.castle ? "castle" : "towers", row.towers, row.floors, row.enemies,
            row.weapons, row.traps, row.multipliers, row.keys, row.locks, row.emeralds, row.goals,
            row.bonusChests, row.boss ? "yes" : "",
            row.winnable ? fmt::format("{:.1f}", row.difficulty) : "not winnable");
    }
    return text;
}

}  // namespace levelgen
