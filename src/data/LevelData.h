#pragma once
// One authored level (assets/LevelData/Level_<n>.json, see FORMAT.md there): its style, the
// hero's own floor, the enemy towers from left to right and an optional boss beyond them.

#include <optional>
#include <vector>

#include "data/CharData.h"
#include "data/FloorData.h"
#include "data/StyleLevel.h"
#include "data/TowerData.h"

struct LevelData {
    // The bonus level's number (its asset is Level_1001); winning it never advances the saved
    // level.
    static constexpr int LEVEL_BONUS = 1001;

    ::StyleLevel styleLevel = ::StyleLevel::NORMAL;
    FloorData floorHero;
    std::vector<TowerData> lstTowerData;
    // Absent (or of kind NONE): no boss.
    std::optional<CharData> bossBonus;

    ::StyleLevel StyleLevel() const { return styleLevel; }
    void SetStyleLevel(::StyleLevel value) { styleLevel = value; }
    const FloorData& FloorHero() const { return floorHero; }
    const std::vector<TowerData>& LstTowerData() const { return lstTowerData; }
    // The boss entry as authored, or null when the level has none written.
    const CharData* BossBonus() const { return bossBonus ? &*bossBonus : nullptr; }
    bool HasBoss() const { return bossBonus && bossBonus->charID != ::CharID::NONE; }

    bool operator==(const LevelData&) const = default;

    template <class V>
    void Fields(V& v) {
        v("styleLevel", styleLevel);
        v("floorHero", floorHero);
        v("lstTowerData", lstTowerData);
        v("bossBonus", bossBonus);
    }
};
