#pragma once
// Small hand-made levels for the checker's tests. Floors list their pieces in file order: the
// hero meets the LAST piece first.

#include <initializer_list>
#include <optional>

#include "data/LevelData.h"

namespace levelcheck::test {

inline CharData Piece(CharID kind, int32_t power = 0) {
    return CharData(kind, power);
}
inline CharData Enemy(int32_t power) {
    return Piece(CharID::E_Bua, power);
}

inline FloorData Floor(std::initializer_list<CharData> pieces) {
    return FloorData{std::vector<CharData>(pieces)};
}
inline TowerData Tower(std::initializer_list<FloorData> floorsTopFirst) {
    return TowerData{std::vector<FloorData>(floorsTopFirst)};
}

inline LevelData Level(int32_t heroPower, std::initializer_list<TowerData> towers,
                       std::optional<CharData> boss = std::nullopt) {
    LevelData level;
    level.floorHero = Floor({Piece(CharID::HERO, heroPower)});
    level.lstTowerData = towers;
    level.bossBonus = boss;
    return level;
}

// A castle from three columns, each listing its floors from the bottom up.
inline LevelData Castle(std::initializer_list<TowerData> columns) {
    LevelData level;
    level.styleLevel = StyleLevel::CASTLE;
    level.lstTowerData = columns;
    return level;
}

}  // namespace levelcheck::test
