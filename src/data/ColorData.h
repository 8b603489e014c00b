#pragma once
// A colour with a coin price. Kept for the catalogue's completeness; nothing reads more than
// its two accessors.

#include <cstdint>

#include "data/ItemColor.h"
#include "data/ItemData.h"

class ColorData : public ItemData {
public:
    ItemColor color;
    int32_t price = 0;

    platform::Color Color() const { return color.ToColor(); }
    int32_t Price() const { return price; }

    template <class V>
    void Fields(V& v) {
        ItemData::Fields(v);
        v("color", color);
        v("price", price);
    }
};
