#pragma once
// The player's whole progress: one live record held by the data manager and stored as one
// line of JSON (SaveData/GameData.dat). The fields are written in this order, under these
// names, and nothing else is; the constructor gives a new player's values.

#include <cstdint>
#include <span>
#include <vector>

#include "data/ItemStack.h"
#include "data/StoredLink.h"
#include "meta/castle/CastleSave.h"
#include "meta/daily/DailySave.h"
#include "meta/quests/QuestMSave.h"
#include "meta/spin/SpinSave.h"

class ItemCatalogue;

class PlayerData {
public:
    // The highest level a save, a flag or a recording may name: far beyond any player, and
    // low enough that the shown number (level + 1) and every step from it stay in range.
    static constexpr int LEVEL_MAX = 999999;

    int32_t Level = 0;  // zero-based: the next level to play
    std::vector<ItemStack> eventory;
    ItemID SkinID = ItemID::Skin_0;
    ItemID ArmorID = ItemID::Armor_0;
    ::QuestMSave QuestMSave;
    ::DailySave DailySave;
    ::SpinSave SpinSave;
    ::CastleSave CastleSave;
    bool RateApp = false;

    // A new player: Skin_0, Armor_0 and 500 coins, the first quests, an open daily reward.
    PlayerData();

    // The item catalogue the record consults to tell a skin from other items; not stored.
    // The data manager links its own; without one every item counts as a non-skin.
    void UseCatalogue(const ItemCatalogue* catalogue) { items = catalogue; }

    // ---- inventory ----
    // The stack held for the id, appending (id, 0) when there is none. The reference stays
    // valid until the inventory next grows.
    ItemStack& GetItemSaveByItemId(ItemID itemID);
    // Holds at least the stack's amount; never adds an entry.
    bool Enought(const ItemStack& itemStack) const;
    // Holds more than 0; never adds an entry.
    bool Enought(ItemID itemID) const;
    // Adds a signed amount. A withdrawal larger than what is held changes nothing and returns
    // false. Raises IteamChange; a skin also raises the OWN_SKIN quest; coins keep the
    // "total_earn" / "total_spent" totals.
    bool AddItem(const ItemStack& itemStack);
    // Each stack in order (a negative one logs a warning first).
    void AddItem(std::span<const ItemStack> lstItemStack);
    // Takes a positive amount away; false (nothing changed) when not enough is held.
    bool RemoveItem(const ItemStack& itemStack);

    // ---- progress ----
    // A level won or skipped: the first pass of the current level advances it.
    void PassLevel(int level);
    // The daily update of quests (drawn from the piece templates handed in) and daily rewards.
    void GetUpDate(QuestMSave::Catalogue pieces);
    // Wearing: each raises its change event only when the item actually changes.
    void SetSkinID(ItemID id);
    void SetArmorID(ItemID id);

    bool operator==(const PlayerData&) const = default;

    template <class V>
    void Fields(V& v) {
        v("Level", Level);
        v("eventory", eventory);
        v("SkinID", SkinID);
        v("ArmorID", ArmorID);
        v("QuestMSave", QuestMSave);
        v("DailySave", DailySave);
        v("SpinSave", SpinSave);
        v("CastleSave", CastleSave);
        v("RateApp", RateApp);
    }

private:
    const ItemStack* Find(ItemID itemID) const;
    bool IsSkin(ItemID itemID) const;

    StoredLink<ItemCatalogue> items;
};
