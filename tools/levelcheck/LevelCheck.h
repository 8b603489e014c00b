#pragma once
// Checks level files: loads each, solves it and writes one report line per level.
//   levelcheck assets/LevelData    every Level_*.json of the folder
//   levelcheck FILE                one level
// The run fails (non-zero) when a level cannot be read, cannot be built or cannot be won.

#include <cstdio>
#include <string>
#include <vector>

#include "Solver.h"

namespace levelcheck {

struct LevelReport {
    std::string name;  // file name without its folder
    int levelNumber = 0;
    std::vector<std::string> errors;  // unreadable file or a level that cannot be built
    Board board;
    SolveResult result;

    bool Passed() const { return errors.empty() && result.winnable; }
    // One line: the verdict, the best line, the winning orders, the open first moves, the margin.
    std::string Describe() const;
};

class LevelCheck {
public:
    LevelCheck() = delete;

    // The level number of a file named Level_<n>.json; 2 (the hero stops after each piece)
    // for any other name.
    static int LevelNumberOf(const std::string& path);
    // Every Level_*.json of `folder`, by level number.
    static std::vector<std::string> LevelFiles(const std::string& folder);
    static LevelReport CheckFile(const std::string& path);
    static LevelReport CheckLevel(const LevelData& level, int levelNumber, std::string name);
    // Checks a folder or one file, writes the reports to `out`; returns the exit status.
    static int Run(const std::vector<std::string>& args, std::FILE* out);
};

}  // namespace levelcheck
