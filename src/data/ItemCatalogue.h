#pragma once
// The item catalogue: four lists of entries read once from assets/Items, each file holding
// { "items": [ ... ] } in the order screens show them. Lookups search the lists in a fixed
// order and return the first entry of the id.

#include <string_view>
#include <vector>

#include "data/ArmorItemData.h"
#include "data/ItemData.h"
#include "data/SkinItemData.h"

class ItemCatalogue {
public:
    static constexpr std::string_view CONSUMABLE_PATH = "Items/Consumable";
    static constexpr std::string_view NO_CONSUMABLE_PATH = "Items/NoConsumable";
    static constexpr std::string_view SKIN_PATH = "Items/Skins";
    static constexpr std::string_view ARMOR_PATH = "Items/Armors";

    // Replaces the lists with the assets' content; a missing or broken file is logged and
    // leaves its list empty.
    void Load();

    // Consumables, then non-consumables, then skins, then armors; null when none has the id.
    const ItemData* GetItemDataByID(ItemID itemID) const;

    const std::vector<ItemData>& LstItemConsumable() const { return lstItemConsumable; }
    const std::vector<ItemData>& LstItemNoConsumable() const { return lstItemNoConsumable; }
    const std::vector<SkinItemData>& LstItemSkin() const { return lstItemSkin; }
    const std::vector<ArmorItemData>& LstItemArmor() const { return lstItemArmor; }

private:
    std::vector<ItemData> lstItemConsumable;
    std::vector<ItemData> lstItemNoConsumable;
    std::vector<SkinItemData> lstItemSkin;
    std::vector<ArmorItemData> lstItemArmor;
};
