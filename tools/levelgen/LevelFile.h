#pragma once
// LevelFile: writes a level in the layout of the authored files (one piece a line), so a
// generated level reads and diffs like a hand-made one.

#include <string>

#include "data/LevelData.h"

namespace levelgen {

class LevelFile {
public:
    LevelFile() = delete;
    static std::string Write(const LevelData& level);
};

}  // namespace levelgen
