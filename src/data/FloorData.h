#pragma once
// The pieces of one floor. Entry i stands in slot i; the hero meets them from the last entry
// to the first.

#include <vector>

#include "data/CharData.h"

struct FloorData {
    std::vector<CharData> lstCharData;

    bool operator==(const FloorData&) const = default;

    template <class V>
    void Fields(V& v) {
        v("lstCharData", lstCharData);
    }
};
