#pragma once
// A hero armor: the skin of that name inside the hero's skeleton ("Armor_2") is added to the
// hero's skin to draw it.

#include <string>

#include "data/ItemData.h"
#include "data/Price.h"

class ArmorItemData : public ItemData {
public:
    std::string skeletonAsset;  // skeleton asset path holding the armor's parts
    std::string nameArmor;
    ::Price price;

    const std::string& NameArmor() const { return nameArmor; }
    const ::Price& Price() const { return price; }

    template <class V>
    void Fields(V& v) {
        ItemData::Fields(v);
        v("skeletonAsset", skeletonAsset);
        v("nameArmor", nameArmor);
        v("price", price);
    }
};
