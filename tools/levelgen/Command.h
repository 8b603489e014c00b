#pragma once
// The levelgen command line:
//   levelgen level N DIFFICULTY [KIND [SEED]]   one level to stdout (KIND: towers, boss, castle,
//                                               chest, princess; SEED defaults to 1)
//   levelgen curve FOLDER FIRST LAST [SEED]     levels FIRST to LAST along the curve, written
//                                               to FOLDER/Level_<n>.json
//   levelgen table FOLDER                       writes FOLDER/LEVELS.md from the level files
// Piece kinds are open from their templates' unlock levels (assets/Characters).

#include <cstdio>
#include <string>
#include <vector>

namespace levelgen {

class Command {
public:
    Command() = delete;
    // Runs one command; reports go to `out`. Returns the exit status.
    static int Run(const std::vector<std::string>& args, const std::string& templatesFolder,
                   std::FILE* out);
};

}  // namespace levelgen
