/*
 * Turns an item id into readable text for messages, falling back on its number.
 */
#include "data/ItemID.h"

#include <fmt/format.h>

std::string ItemIDName(ItemID id) {
    // There is no default case, so compilers that check enum switches can warn when a new
    // enumerator is not handled here.
    switch (id) {
        case ItemID::NONE:
            return "NONE";
        case ItemID::COIN:
            return "COIN";
        case ItemID::KEY:
            return "KEY";
        case ItemID::Skin_0:
            return "Skin_0";
        case ItemID::Skin_1:
            return "Skin_1";
        case ItemID::Skin_2:
            return "Skin_2";
        case ItemID::Skin_3:
            return "Skin_3";
        case ItemID::Skin_4:
            return "Skin_4";
        case ItemID::Skin_5:
            return "Skin_5";
        case ItemID::Skin_6:
            return "Skin_6";
        case ItemID::Skin_7:
            return "Skin_7";
        case ItemID::Armor_0:
            return "Armor_0";
        case ItemID::Armor_1:
            return "Armor_1";
        case ItemID::Armor_2:
            return "Armor_2";
        case ItemID::Armor_3:
            return "Armor_3";
        case ItemID::Armor_4:
            return "Armor_4";
    }
    // Reached by integers that match no enumerator, which an enum with a fixed underlying type may
    // hold: 5 gives "5".
    return fmt::format("{}", static_cast<int32_t>(id));
}
