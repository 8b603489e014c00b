/*
 * Changes the player's inventory, level and worn items, and announces the changes through events.
 * Item changes go through a lookup that returns the live stack and appends an empty one for a new
 * id, while the read-only checks use one that appends nothing. Coins moved by AddItem also feed
 * running totals in the preferences, outside the save record.
 */
#include "data/PlayerData.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "data/ItemCatalogue.h"
#include "data/LevelData.h"
#include "data/SkinItemData.h"
#include "foundation/events/EventKey.h"
#include "platform/system/Log.h"
#include "platform/system/Prefs.h"

using Tarvo::Base::Events::EventDispatcher;
using Tarvo::Base::Events::EventKey;

namespace {
constexpr int PASS_LEVEL_QUEST = 500;

// A coin total kept in the preferences; the value read back is raised for analytics to send
// as the user property of that name.
void AddToTotal(const char* key, int amount) {
    // Summed in 64 bits and clamped on writing, so a full total stays at the limit instead of
    // wrapping: 2147483600 plus 100 is stored as 2147483647.
    int64_t total = int64_t{platform::Prefs::GetInt(key, 0)} + amount;
    platform::Prefs::SetInt(
        key, static_cast<int>(std::clamp<int64_t>(total, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max())));
    EventDispatcher::Dispatch(EventKey::UserPropertyChange(key, platform::Prefs::GetInt(key, 0)));
}
}  // namespace

PlayerData::PlayerData()
    : eventory{ItemStack(ItemID::Skin_0, 1), ItemStack(ItemID::Armor_0, 1),
               ItemStack(ItemID::COIN, 500)} {}

bool PlayerData::IsSkin(ItemID itemID) const {
    const ItemCatalogue* catalogue = items.Get();
    return catalogue &&
           dynamic_cast<const SkinItemData*>(catalogue->GetItemDataByID(itemID)) != nullptr;
}

const ItemStack* PlayerData::Find(ItemID itemID) const {
    for (const ItemStack& stack : eventory)
        if (stack.ItemID() == itemID) return &stack;
    return nullptr;
}

ItemStack& PlayerData::GetItemSaveByItemId(ItemID itemID) {
    for (ItemStack& stack : eventory)
        if (stack.ItemID() == itemID) return stack;
    eventory.emplace_back(itemID, 0);
    return eventory.back();
}

bool PlayerData::Enought(const ItemStack& itemStack) const {
    const ItemStack* held = Find(itemStack.ItemID());
    return held && held->Amount() >= itemStack.Amount();
}

bool PlayerData::Enought(ItemID itemID) const {
    const ItemStack* held = Find(itemID);
    return held && held->Amount() > 0;
}

bool PlayerData::AddItem(const ItemStack& itemStack) {
    ItemStack& held = GetItemSaveByItemId(itemStack.ItemID());
    int amount = itemStack.Amount();
    if (amount < 0) {
        // Compared in 64 bits: the withdrawal of the most negative amount has no 32-bit size.
        if (int64_t{held.Amount()} < -int64_t{amount}) return false;
        // The amount is negative here, so spending 30 coins moves this total from 0 to -30.
        if (itemStack.ItemID() == ItemID::COIN) AddToTotal("total_spent", amount);
        held.Add(amount);
        EventDispatcher::Dispatch(EventKey::IteamChange(itemStack.ItemID(), held.Amount(), amount));
        return true;
    }
    held.Add(amount);
    EventDispatcher::Dispatch(EventKey::IteamChange(itemStack.ItemID(), held.Amount(), amount));
    if (IsSkin(itemStack.ItemID()))
        EventDispatcher::Dispatch(EventKey::QuestEvent(QuestID::OWN_SKIN, 1, CharID::NONE));
    else if (itemStack.ItemID() == ItemID::COIN)
        AddToTotal("total_earn", amount);
    return true;
}

void PlayerData::AddItem(std::span<const ItemStack> lstItemStack) {
    for (const ItemStack& stack : lstItemStack) {
        if (stack.Amount() < 0)
            platform::Log::Warning(
                fmt::format("Add {} negative {}", ItemIDName(stack.ItemID()), stack.Amount()));
        // The result is dropped, so a withdrawal that is refused does not stop the stacks after
        // it.
        AddItem(stack);
    }
}

bool PlayerData::RemoveItem(const ItemStack& itemStack) {
    ItemStack& held = GetItemSaveByItemId(itemStack.ItemID());
    if (held.Amount() < itemStack.Amount()) return false;
    held.Add(-itemStack.Amount());
    // The event carries the taken amount as a positive number, whereas a withdrawal through
    // AddItem reports a negative one. The coin totals are not touched on this path.
    EventDispatcher::Dispatch(
        EventKey::IteamChange(itemStack.ItemID(), held.Amount(), itemStack.Amount()));
    return true;
}

void PlayerData::PassLevel(int level) {
    if (level == LevelData::LEVEL_BONUS) return;
    // With Level at 4, passing 4 moves it to 5 and replaying 3 leaves it alone; a higher number
    // such as 9 still moves it by one step only.
    if (level >= Level) {
        Level += 1;
        EventDispatcher::Dispatch(EventKey::QuestEvent(QuestID::LEVEL, 1, CharID::NONE));
    }
    // Tested after the step, so the pass that takes Level from 499 to 500 already counts, as does
    // any later non-bonus pass, replays included.
    if (Level >= PASS_LEVEL_QUEST)
        EventDispatcher::Dispatch(EventKey::QuestEvent(QuestID::PASSLEVEL_500, 1, CharID::NONE));
}

void PlayerData::GetUpDate(QuestMSave::Catalogue pieces) {
    QuestMSave.GetUpDate(pieces, Level);
    DailySave.GetUpDate();
}

void PlayerData::SetSkinID(ItemID id) {
    if (id == SkinID) return;
    // Kept so the event can name both items. The field is set before the event goes out, so a
    // handler that reads SkinID sees the new one.
    ItemID before = SkinID;
    SkinID = id;
    EventDispatcher::Dispatch(EventKey::EventSkinChange(before, id));
}

void PlayerData::SetArmorID(ItemID id) {
    if (id == ArmorID) return;
    ItemID before = ArmorID;
    ArmorID = id;
    EventDispatcher::Dispatch(EventKey::EventArmorChange(before, id));
}
