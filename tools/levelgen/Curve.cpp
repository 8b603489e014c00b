#include "Curve.h"

namespace levelgen {

namespace {

// The foot of the saw at level 30 and its rise per level.
constexpr double kStart = 30;
constexpr double kRisePerLevel = 0.2;

}  // namespace

CurvePoint Curve::At(int level) {
    CurvePoint point;
    point.level = level;
    const int step = level % 10;
    const bool oddTen = (level / 10) % 2 == 1;
    point.difficulty = kStart + kRisePerLevel * (level - kFirst) + kSawDepth * step / 9.0;
    if (step == 9) {
        point.kind = LevelKind::Boss;
    } else if (step == 3 || (step == 7 && !oddTen)) {
        point.kind = LevelKind::Castle;
    } else if (step == 5) {
        point.kind = LevelKind::Chest;
    } else if (step == 1 || (step == 7 && oddTen)) {
        point.kind = LevelKind::Princess;
    }
    // Every other ten, the level before the boss spreads over four towers.
    if (step == 8 && !oddTen) point.towers = 4;
    return point;
}

}  // namespace levelgen
