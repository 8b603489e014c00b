/*
 * Reads four item files into typed lists and searches them by id through one shared template.
 * Entries are stored by value in their own type, so a pointer returned as ItemData still reveals a
 * skin or armor to dynamic_cast.
 */
#include "data/ItemCatalogue.h"

#include <fmt/format.h>

#include "foundation/singleton/DataAssetLoader.h"
#include "platform/system/Log.h"

namespace {

// Mirrors the file's outer object, whose single field "items" holds the entries.
template <class T>
struct ItemList {
    std::vector<T> items;
    template <class V>
    void Fields(V& v) {
        v("items", items);
    }
};

template <class T>
std::vector<T> LoadList(std::string_view path) {
    auto list = DataAssetLoader::Load<ItemList<T>>(path);
    if (!list) {
        platform::Log::Error(fmt::format("[DATA] Item list {} is missing or broken", path));
        return {};
    }
    return std::move(list->items);
}

template <class T>
const ItemData* Find(const std::vector<T>& list, ItemID itemID) {
    for (const T& entry : list)
        if (entry.itemID == itemID) return &entry;
    return nullptr;
}

}  // namespace

// Assigning new vectors destroys the old entries, so pointers from earlier lookups must not be
// kept across a reload.
void ItemCatalogue::Load() {
    lstItemConsumable = LoadList<ItemData>(CONSUMABLE_PATH);
    lstItemNoConsumable = LoadList<ItemData>(NO_CONSUMABLE_PATH);
    lstItemSkin = LoadList<SkinItemData>(SKIN_PATH);
    lstItemArmor = LoadList<ArmorItemData>(ARMOR_PATH);
}

// An id present in two lists resolves to the earlier list, hiding the later entry.
const ItemData* ItemCatalogue::GetItemDataByID(ItemID itemID) const {
    if (const ItemData* found = Find(lstItemConsumable, itemID)) return found;
    if (const ItemData* found = Find(lstItemNoConsumable, itemID)) return found;
    if (const ItemData* found = Find(lstItemSkin, itemID)) return found;
    return Find(lstItemArmor, itemID);
}
