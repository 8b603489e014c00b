#pragma once
// Item kinds: everything the player owns. Stored as integers in the save file and the item
// catalogue, so the numbers are fixed.

#include <cstdint>
#include <string>

#include "foundation/utilities/EnumValues.h"

enum class ItemID : int32_t {
    NONE = 0,
    COIN = 1,
    KEY = 4,
    Skin_0 = 10,
    Skin_1 = 11,
    Skin_2 = 12,
    Skin_3 = 13,
    Skin_4 = 14,
    Skin_5 = 15,
    Skin_6 = 16,
    Skin_7 = 17,
    Armor_0 = 40,
    Armor_1 = 41,
    Armor_2 = 42,
    Armor_3 = 43,
    Armor_4 = 44,
};

template <>
struct EnumValues<ItemID> {
    using enum ItemID;
    static constexpr std::array values{
        NONE,   COIN,   KEY,    Skin_0,  Skin_1,  Skin_2,  Skin_3,  Skin_4,
        Skin_5, Skin_6, Skin_7, Armor_0, Armor_1, Armor_2, Armor_3, Armor_4,
    };
};

// The enumeration name ("COIN", "Skin_3"), or the number for a value without a name.
std::string ItemIDName(ItemID id);
