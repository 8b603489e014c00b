#pragma once
// How a skin, an armor or a castle room is obtained: paid with a stack, a rewarded
// advertisement, won on the spin wheel, or unlocked at a level.

#include <cstdint>

#include "data/ItemStack.h"

struct Price {
    enum class PriceType : int32_t {
        NONE = 0,
        ITEMSTACK = 1,  // pay ItemStackDetail
        ADS = 2,        // watch a rewarded advertisement
        SPIN = 3,       // won on the spin wheel
        LEVEL = 4,      // reached level LevelDetail
    };

    PriceType Type = PriceType::NONE;
    ItemStack ItemStackDetail;
    int32_t LevelDetail = 0;

    bool operator==(const Price&) const = default;

    template <class V>
    void Fields(V& v) {
        v("Type", Type);
        v("ItemStackDetail", ItemStackDetail);
        v("LevelDetail", LevelDetail);
    }
};
