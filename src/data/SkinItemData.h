#pragma once
// A hero skin: the tint laid over the hero's skeleton while it is worn or previewed, and how
// it is bought.

#include "data/ItemColor.h"
#include "data/ItemData.h"
#include "data/Price.h"

class SkinItemData : public ItemData {
public:
    ItemColor color;
    ::Price price;

    const ::Price& Price() const { return price; }
    platform::Color Color() const { return color.ToColor(); }

    template <class V>
    void Fields(V& v) {
        ItemData::Fields(v);
        v("color", color);
        v("price", price);
    }
};
