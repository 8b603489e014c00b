#pragma once
// One enemy tower: its floors from the top down (index 0 is the top floor).

#include <vector>

#include "data/FloorData.h"

struct TowerData {
    std::vector<FloorData> lstFloorData;

    bool operator==(const TowerData&) const = default;

    template <class V>
    void Fields(V& v) {
        v("lstFloorData", lstFloorData);
    }
};
