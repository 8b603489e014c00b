#pragma once
// CastleCS: the castle of a castle level, one building of three side-by-side columns of rooms
// taken from the level's first three tower records (left, middle, right). A column lists its
// rooms from the bottom up; a record without pieces builds no room but keeps its height, and
// the middle column's last record is crowned with the castle top.
//
// Object tree of a castle template: <castle> CastleCS; its room templates are prefFloor and
// prefCastleTop (FloorCastle templates).

#include "data/LevelData.h"
#include "level/TowerCS.h"

class CastleCS : public platform::Cloneable<CastleCS, TowerCS> {
public:
    static constexpr size_t COLUMNS = 3;

    platform::Ref<FloorBase> prefCastleTop;  // room template of the middle column's top

    void Show(const ::LevelData& levelData);

private:
    void ShowColumn(const TowerData& column, platform::Vector3 base, bool middle);
};
