/*
 * Changes the player's record and announces the changes as events. Inventory changes go through
 * GetItemSaveByItemId, which finds or creates the stack; the amount is updated before the event is
 * sent, so handlers see the new state. Coin totals live in the preferences, outside the record.
 * Nothing here writes the save file; that is left to DataManager::SaveData.
 */
#include "data/PlayerData.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "data/DataManager.h"
#include "data/SkinItemData.h"
#include "foundation/events/EventKey.h"
#include "platform/system/Log.h"
#include "platform/system/Prefs.h"
#include "services/analytics/GameFirebase.h"

using Tarvo::Base::Events::EventDispatcher;
using Tarvo::Base::Events::EventKey;

namespace {
constexpr int kPassLevelQuest = 500;

// Asks the catalogue for the entry's type instead of testing an id range, so a skin without an
// entry does not count as one.
bool IsSkin(ItemID itemID) {
    DataManager* data = DataManager::Instance();
    return data && dynamic_cast<const SkinItemData*>(data->GetItemDataByID(itemID)) != nullptr;
}

// A coin total kept in the preferences and mirrored as an analytics user property.
void AddToTotal(const char* key, int amount) {
    // Withdrawals arrive negative, so "total_spent" runs downwards: spending 200 and then 50
    // leaves -250.
    int64_t total = int64_t{platform::Prefs::GetInt(key, 0)} + amount;
    platform::Prefs::SetInt(
        key, static_cast<int>(std::clamp<int64_t>(total, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max())));
    GameFirebase::SetProperty(key, platform::Prefs::GetInt(key, 0));
}
}  // namespace

PlayerData::PlayerData()
    : eventory{ItemStack(ItemID::Skin_0, 1), ItemStack(ItemID::Armor_0, 1),
               ItemStack(ItemID::COIN, 500)} {}

const ItemStack* PlayerData::Find(ItemID itemID) const {
    for (const ItemStack& stack : eventory)
        if (stack.ItemID() == itemID) return &stack;
    return nullptr;
}

ItemStack& PlayerData::GetItemSaveByItemId(ItemID itemID) {
    for (ItemStack& stack : eventory)
        if (stack.ItemID() == itemID) return stack;
    // Growing the vector may move its stacks, which invalidates references handed out earlier.
    // AddItem and RemoveItem come through here, so even a refused withdrawal can leave an entry of
    // amount 0.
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
    // Holding 300, a change of -500 is refused because 300 < 500, while -300 passes and leaves 0.
    if (amount < 0) {
        // Compared in 64 bits: the withdrawal of the most negative amount has no 32-bit size.
        if (int64_t{held.Amount()} < -int64_t{amount}) return false;
        if (itemStack.ItemID() == ItemID::COIN) AddToTotal("total_spent", amount);
        held.Add(amount);
        EventDispatcher::Dispatch(EventKey::IteamChange(itemStack.ItemID(), held.Amount(), amount));
        return true;
    }
    held.Add(amount);
    // held is not used after this call, since a handler that adds items could move the stacks.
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
        // The result is ignored: a refused withdrawal does not stop the stacks after it.
        AddItem(stack);
    }
}

bool PlayerData::RemoveItem(const ItemStack& itemStack) {
    ItemStack& held = GetItemSaveByItemId(itemStack.ItemID());
    if (held.Amount() < itemStack.Amount()) return false;
    held.Add(-itemStack.Amount());
    // The event carries the amount taken as a positive number, while a withdrawal through AddItem
    // reports it as negative. "total_spent" is not touched on this path.
    EventDispatcher::Dispatch(
        EventKey::IteamChange(itemStack.ItemID(), held.Amount(), itemStack.Amount()));
    return true;
}

void PlayerData::PassLevel(int level) {
    // Has to come first: 1001 would otherwise pass the test below for a lower saved level and
    // advance it.
    if (level == LEVEL_BONUS) return;
    // With Level at 7, passing 7 gives 8 and replaying 3 changes nothing. Passing 12 also gives 8,
    // as the step is one at a time.
    if (level >= Level) {
        Level += 1;
        EventDispatcher::Dispatch(EventKey::QuestEvent(QuestID::LEVEL, 1, CharID::NONE));
    }
    // Tested after the increase, so passing level 499 for the first time already counts. It is
    // raised again on later passes, replays included.
    if (Level >= kPassLevelQuest)
        EventDispatcher::Dispatch(EventKey::QuestEvent(QuestID::PASSLEVEL_500, 1, CharID::NONE));
}

// Quests need the loaded piece templates and the current level, so DataManager::Start loads the
// templates first. Without a manager they get an empty catalogue.
void PlayerData::GetUpDate() {
    DataManager* data = DataManager::Instance();
    QuestMSave.GetUpDate(
        data ? QuestMSave::Catalogue(data->LstCharBase()) : QuestMSave::Catalogue{}, Level);
    DailySave.GetUpDate();
}

void PlayerData::SetSkinID(ItemID id) {
    if (id == SkinID) return;
    ItemID before = SkinID;
    // Stored before the event goes out, so a handler reading the record finds the new skin; the
    // old one travels in the event.
    SkinID = id;
    EventDispatcher::Dispatch(EventKey::EventSkinChange(before, id));
}

void PlayerData::SetArmorID(ItemID id) {
    if (id == ArmorID) return;
    ItemID before = ArmorID;
    ArmorID = id;
    EventDispatcher::Dispatch(EventKey::EventArmorChange(before, id));
}
