/*
 * Builds a castle by placing rooms on a grid, with tower records as columns and floor records as
 * rows. Show clears the old building, spaces the columns by the width of the room template, and
 * hands each one to ShowColumn, which creates the rooms from the bottom up.
 */
#include "level/CastleCS.h"

#include <fmt/format.h>

#include "level/FloorBase.h"
#include "platform/system/Log.h"

void CastleCS::Show(const ::LevelData& levelData) {
    ClearTower();
    const std::vector<TowerData>& towers = levelData.lstTowerData;
    if (towers.size() < COLUMNS)
        platform::Log::Error(fmt::format(
            "[CastleCS] a castle needs {} tower records, the level has {}; building what there is",
            COLUMNS, towers.size()));
    float w = prefFloor ? prefFloor->WithFloor() : 0;
    for (size_t c = 0; c < COLUMNS && c < towers.size(); ++c) {
        // Centres the middle column on the castle's origin: with rooms 3.6 wide the columns stand
        // at -3.6, 0 and 3.6.
        float x = (static_cast<float>(c) - 1) * w;
        ShowColumn(towers[c], {x, 0, 0}, c == 1);
    }
    SetStatus(Status::IDLE);
}

void CastleCS::ShowColumn(const TowerData& column, platform::Vector3 base, bool middle) {
    float h = prefFloor ? prefFloor->HightFloor() : 0;
    size_t k = column.lstFloorData.size();
    for (size_t i = 0; i < k; ++i) {
        const FloorData& record = column.lstFloorData[i];
        // An empty record leaves its gap: the rooms above keep their own heights.
        if (record.lstCharData.empty()) continue;
        // Without a top template the middle column ends in a plain room.
        const FloorBase* templ =
            middle && i == k - 1 && prefCastleTop ? prefCastleTop.Get() : prefFloor.Get();
        CreateFloor(templ, record, base + platform::Vector3(0, static_cast<float>(i) * h, 0));
    }
}
