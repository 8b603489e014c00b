#pragma once
// Curve: what each generated level number asks for. Difficulty rises along a saw: it climbs
// through each ten levels to the boss at the tenth and falls back at the next, while the whole
// saw rises. Castle, chest and princess levels come at intervals like those of the authored
// levels 0-29.

#include "LevelGenerator.h"

namespace levelgen {

struct CurvePoint {
    int level = 0;
    LevelKind kind = LevelKind::Towers;
    int towers = 0;  // 0: left to the generator
    double difficulty = 0;
};

class Curve {
public:
    Curve() = delete;

    static constexpr int kFirst = 30;
    static constexpr int kLast = 99;
    // The saw's depth: how far the difficulty falls after a boss level. A mean over any ten
    // levels in a row never lies more than this below an earlier such mean.
    static constexpr double kSawDepth = 8;

    static CurvePoint At(int level);
};

}  // namespace levelgen
