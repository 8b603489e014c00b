#pragma once
// LevelTable: the table of every level of a folder (assets/LevelData/LEVELS.md): its shape,
// its pieces by kind and its difficulty. The table is made from the files, so a test can tell
// when a level changed and the table was not made again.

#include <string>
#include <vector>

namespace levelgen {

struct LevelRow {
    int level = 0;
    bool castle = false;
    int towers = 0, floors = 0;
    int enemies = 0, weapons = 0, traps = 0, multipliers = 0, keys = 0, locks = 0;
    int emeralds = 0, goals = 0, bonusChests = 0;
    bool boss = false;
    bool winnable = false;
    double difficulty = 0;
};

class LevelTable {
public:
    LevelTable() = delete;

    // One row per Level_*.json of `folder`, by level number; `errors` names files that cannot
    // be read or built.
    static std::vector<LevelRow> Rows(const std::string& folder, std::vector<std::string>& errors);
    // The Markdown text of LEVELS.md for those rows.
    static std::string Markdown(const std::vector<LevelRow>& rows);
};

}  // namespace levelgen
