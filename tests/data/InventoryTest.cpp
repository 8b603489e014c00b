// Inventory operations on the player record: what they return, what they change, the events
// they raise and the coin totals they keep; the catalogue behind them; the stack view.
#include "data/ArmorItemData.h"
#include "data/GameDataFixture.h"
#include "data/SkinItemData.h"
#include "platform/render/Sprites.h"
#include "platform/sdk/LocalAnalytics.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/Prefs.h"
#include "ui/widgets/ItemStackView.h"

using platform::Prefs;

namespace {

// Checks the inventory of a player record owned by a live DataManager, the catalogue behind it and
// the view that displays a stack. SetUp starts the manager before each test, so the bodies begin
// with a loaded player who has 500 coins, three entries and no key. Most tests walk a table of
// cases, perform one operation and compare its result with the amounts held, the events recorded
// and the totals in Prefs. Where one player serves several cases, the loop resets whatever the
// previous case could have changed.
class InventoryTest : public GameDataFixture {
protected:
    // GoogleTest builds a new fixture for every test, so the pointer belongs to one test. Starting
    // the manager also steps one frame, which its start-up needs.
    void SetUp() override { data = StartDataManager(); }
    PlayerData& player() { return data->PlayerData(); }
    // Walks the entries directly because GetItemSaveByItemId would add the missing one. The -1
    // keeps "no entry" apart from an entry of 0.
    int Held(ItemID id) {
        for (const ItemStack& s : player().eventory)
            if (s.ItemID() == id) return s.Amount();
        return -1;  // no entry
    }
    DataManager* data = nullptr;
};

}  // namespace

TEST_F(InventoryTest, EnoughTestsWithoutAddingEntries) {
    struct Case {
        const char* name;
        bool result;
        // A plain function pointer is enough, since the lambdas below capture nothing.
        bool (*test)(const PlayerData&);
    };
    // Pins the edges: 500 of 500 is enough and 501 is not. Without an entry the answer is false
    // even for an amount of 0.
    for (const Case& c : {
             Case{"500 coins held", true,
                  [](const PlayerData& p) { return p.Enought(ItemID::COIN); }},
             Case{"500 of 500", true,
                  [](const PlayerData& p) { return p.Enought(ItemStack(ItemID::COIN, 500)); }},
             Case{"501 of 500", false,
                  [](const PlayerData& p) { return p.Enought(ItemStack(ItemID::COIN, 501)); }},
             Case{"no key entry", false,
                  [](const PlayerData& p) { return p.Enought(ItemID::KEY); }},
             Case{"0 keys of none", false,
                  [](const PlayerData& p) { return p.Enought(ItemStack(ItemID::KEY, 0)); }},
         }) {
        EXPECT_EQ(c.test(player()), c.result) << c.name;
        // Checked after each case, because a query that added an entry for the missing key would
        // raise the count to 4.
        EXPECT_EQ(player().eventory.size(), 3u) << c.name;
    }
}

TEST_F(InventoryTest, LookingAnItemUpAddsOneZeroEntryThatIsSaved) {
    ItemStack& key = player().GetItemSaveByItemId(ItemID::KEY);
    EXPECT_EQ(key, ItemStack(ItemID::KEY, 0));
    // The second lookup must return the entry the first one added, at the end of the list; hence 3
    // + 1 = 4 entries and not 5.
    EXPECT_EQ(&player().GetItemSaveByItemId(ItemID::KEY), &player().eventory.back());
    EXPECT_EQ(player().eventory.size(), 4u);
    EXPECT_FALSE(player().Enought(ItemID::KEY)) << "an entry of 0 is not owned";
    ASSERT_TRUE(data->SaveData());
    // Reads back the file just written, so the entry of 0 must have passed through the save.
    data->LoadData();
    EXPECT_EQ(player().eventory.back(), ItemStack(ItemID::KEY, 0));
}

TEST_F(InventoryTest, AddAndRemoveChangeAmountsRaiseEventsAndKeepCoinTotals) {
    struct Case {
        const char* name;
        int coinsHeld;
        bool remove;  // RemoveItem instead of AddItem
        // The sign gives the direction: AddItem with a negative amount spends, while RemoveItem
        // takes a positive amount to remove.
        ItemStack stack;
        bool result;
        // Amount of the stack's own item, not of the coins. A refused removal of a missing key
        // expects 0 and not -1, so the attempt leaves an entry of 0 behind.
        int heldAfter;
        // Lines as EventRecorder writes them: item, amount after, change. Spending 100 of 150
        // through AddItem gives "COIN 50 -100", but RemoveItem reports the removed amount as
        // positive, "COIN 0 500".
        std::vector<std::string> events;
        // Only coins passing through AddItem count. Spending is summed as a negative number, and
        // RemoveItem leaves both totals alone.
        int totalEarn, totalSpent;
    };
    // A refused operation returns false, raises no event and leaves amount and totals as they
    // were. Skins raise a quest event as well, even when already owned, and armors do not. Adding
    // 0 still succeeds and raises an event, and an id outside the catalogue is held like any
    // other, its number standing in for a name.
    const std::vector<Case> cases = {
        {"earn coins",
         500,
         false,
         {ItemID::COIN, 50},
         true,
         550,
         {"IteamChange COIN 550 50"},
         50,
         0},
        {"spend coins",
         150,
         false,
         {ItemID::COIN, -100},
         true,
         50,
         {"IteamChange COIN 50 -100"},
         0,
         -100},
        {"spend too many", 50, false, {ItemID::COIN, -100}, false, 50, {}, 0, 0},
        {"spend exactly all",
         100,
         false,
         {ItemID::COIN, -100},
         true,
         0,
         {"IteamChange COIN 0 -100"},
         0,
         -100},
        {"a skin",
         500,
         false,
         {ItemID::Skin_1, 1},
         true,
         1,
         {"IteamChange Skin_1 1 1", "QuestEvent 203 1 0"},
         0,
         0},
        {"an owned skin again",
         500,
         false,
         {ItemID::Skin_0, 1},
         true,
         2,
         {"IteamChange Skin_0 2 1", "QuestEvent 203 1 0"},
         0,
         0},
        {"no keys", 500, false, {ItemID::KEY, 0}, true, 0, {"IteamChange KEY 0 0"}, 0, 0},
        {"an armor", 500, false, {ItemID::Armor_2, 1}, true, 1, {"IteamChange Armor_2 1 1"}, 0, 0},
        {"an item not catalogued",
         500,
         false,
         {static_cast<ItemID>(77), 5},
         true,
         5,
         {"IteamChange 77 5 5"},
         0,
         0},
        {"remove all coins",
         500,
         true,
         {ItemID::COIN, 500},
         true,
         0,
         {"IteamChange COIN 0 500"},
         0,
         0},
        {"remove one too many", 0, true, {ItemID::COIN, 1}, false, 0, {}, 0, 0},
        {"remove a missing key", 500, true, {ItemID::KEY, 3}, false, 0, {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data->LoadData();  // a fresh player
        // The coin totals live in Prefs, outside the player record, so loading the player does not
        // reset them and they would add up from case to case.
        Prefs::DeleteAll();
        player().GetItemSaveByItemId(ItemID::COIN).SetAmount(c.coinsHeld);
        // Created after the preparation, so it hears only the operation under test; its destructor
        // removes the listeners before the next case.
        EventRecorder events;

        bool result = c.remove ? player().RemoveItem(c.stack) : player().AddItem(c.stack);

        EXPECT_EQ(result, c.result);
        EXPECT_EQ(Held(c.stack.ItemID()), c.heldAfter);
        EXPECT_EQ(events.lines, c.events);
        EXPECT_EQ(Prefs::GetInt("total_earn", 0), c.totalEarn);
        EXPECT_EQ(Prefs::GetInt("total_spent", 0), c.totalSpent);
    }
}

TEST_F(InventoryTest, CoinTotalsAddUpAcrossCalls) {
    // Must run before the coins move, because the totals reach the analytics client through this
    // manager.
    StartAnalytics();
    player().AddItem(ItemStack(ItemID::COIN, 50));
    player().AddItem(ItemStack(ItemID::COIN, 25));
    player().AddItem(ItemStack(ItemID::COIN, -100));
    player().AddItem(ItemStack(ItemID::COIN, -30));
    player().RemoveItem(ItemStack(ItemID::COIN, 5));  // removing keeps no total
    // 50 + 25 = 75 earned and -100 - 30 = -130 spent. The coins held also lose the 5 removed: 500
    // + 75 - 130 - 5 = 440.
    EXPECT_EQ(Prefs::GetInt("total_earn", 0), 75);
    EXPECT_EQ(Prefs::GetInt("total_spent", 0), -130);
    EXPECT_EQ(Held(ItemID::COIN), 440);
    // A missing file becomes an empty text, so the searches below fail with an ordinary test
    // failure. The totals are sent as quoted strings.
    auto sent = platform::AtomicFile::Read(platform::LocalAnalytics::FilePath()).value_or("");
    EXPECT_NE(sent.find(R"("property":"total_earn","value":"75")"), std::string::npos);
    EXPECT_NE(sent.find(R"("property":"total_spent","value":"-130")"), std::string::npos);
}

TEST_F(InventoryTest, AListIsAddedInOrderWithAWarningForEachWithdrawal) {
    EventRecorder events;
    std::vector<ItemStack> list = {{ItemID::COIN, 10}, {ItemID::KEY, -1}, {ItemID::COIN, -20}};
    // A refused stack does not stop the list: coins go 500 to 510, the key withdrawal fails for
    // want of a key and raises no event, then coins go 510 to 490. Both negative stacks log a
    // warning, whether or not they succeed.
    player().AddItem(list);
    EXPECT_EQ(events.lines,
              (std::vector<std::string>{"IteamChange COIN 510 10", "IteamChange COIN 490 -20"}));
    EXPECT_EQ(log.Count("Add KEY negative -1"), 1);
    EXPECT_EQ(log.Count("Add COIN negative -20"), 1);
}

TEST_F(InventoryTest, AStackTimesANumberIsANewStack) {
    ItemStack coins(ItemID::COIN, 20);
    EXPECT_EQ(coins * 3, ItemStack(ItemID::COIN, 60));
    EXPECT_EQ(coins.Amount(), 20);
    EXPECT_EQ(ItemStack(ItemID::KEY, 2) * -1, ItemStack(ItemID::KEY, -2));
    // The product, 4000000000, does not fit an int, so it is held at the largest int instead of
    // wrapping to a negative amount.
    EXPECT_EQ((ItemStack(ItemID::COIN, 2000000000) * 2).Amount(), 2147483647)
        << "an amount out of range stops at the end of the range";
}

TEST_F(InventoryTest, TheCatalogueHoldsEveryItemOfItsKind) {
    ASSERT_EQ(data->LstItemSkin().size(), 8u);
    ASSERT_EQ(data->LstItemArmor().size(), 5u);
    // Skins have ids 10 to 17 and armors 40 to 44, without gaps, so the position in the list gives
    // the id: index 3 is skin 13 or armor 43.
    for (int i = 0; i < 8; ++i) {
        const SkinItemData& skin = data->LstItemSkin()[i];
        EXPECT_EQ(skin.ItemID(), static_cast<ItemID>(10 + i)) << "shown in id order";
        EXPECT_EQ(skin.Price().Type, Price::PriceType::ITEMSTACK);
        EXPECT_EQ(skin.Price().ItemStackDetail.ItemID(), ItemID::COIN);
        EXPECT_EQ(skin.Icon().isPlaceholder(), false) << ItemIDName(skin.ItemID());
    }
    for (int i = 0; i < 5; ++i) {
        const ArmorItemData& armor = data->LstItemArmor()[i];
        EXPECT_EQ(armor.ItemID(), static_cast<ItemID>(40 + i));
        EXPECT_EQ(armor.NameArmor(), fmt::format("Armor_{}", i));
        EXPECT_EQ(armor.Price().ItemStackDetail.ItemID(), ItemID::COIN);
    }
    // Two neighbours must differ, which a single default colour shared by all skins would not
    // satisfy.
    EXPECT_NE(data->LstItemSkin()[1].Color(), data->LstItemSkin()[2].Color());
    struct Case {
        ItemID id;
        bool skin, armor;
    };
    for (Case c : {Case{ItemID::COIN, false, false}, Case{ItemID::KEY, false, false},
                   Case{ItemID::Skin_7, true, false}, Case{ItemID::Armor_4, false, true}}) {
        // The lookup returns the base type, so the casts below tell which kind of entry the
        // catalogue really holds; coins and keys are neither skin nor armor.
        const ItemData* entry = ItemStack(c.id, 1).Data(data->Items());
        ASSERT_NE(entry, nullptr) << ItemIDName(c.id);
        EXPECT_EQ(entry->ItemID(), c.id);
        EXPECT_FALSE(entry->Icon().isPlaceholder()) << ItemIDName(c.id);
        EXPECT_EQ(dynamic_cast<const SkinItemData*>(entry) != nullptr, c.skin);
        EXPECT_EQ(dynamic_cast<const ArmorItemData*>(entry) != nullptr, c.armor);
    }
    EXPECT_EQ(data->GetItemDataByID(ItemID::NONE), nullptr);
    // The log has been capturing since before the manager was created, so this covers the loading
    // of the catalogue too.
    EXPECT_FALSE(log.Contains("Item list"));
}

TEST_F(InventoryTest, AViewPaysAnOwnedSkinAsCoinsButShowsTheSkin) {
    platform::Object* viewObject = h.scene().Create("view");
    auto* view = viewObject->AddComponent<ItemStackView>();
    // The view is assembled by hand, so its icon and text must be attached before the first Show.
    view->icon = viewObject->CreateChild("icon")->AddComponent<platform::Image>();
    view->txt_Amount = viewObject->CreateChild("amount")->AddComponent<platform::Text>();

    struct Case {
        const char* name;
        ItemStack shown;
        bool owned;
        // What the view stands for after Show, which can differ from what it was given: an owned
        // Skin_2 becomes 1000 coins while label and icon still present one skin. Only the model
        // changes, and an armor is not converted.
        ItemStack model;
        const char* label;
        const char* iconPath;
    };
    for (const Case& c : {
             Case{"an owned skin",
                  {ItemID::Skin_2, 1},
                  true,
                  {ItemID::COIN, 1000},
                  "1",
                  "sprites/icons/items/Skin_2"},
             Case{"a skin not owned",
                  {ItemID::Skin_2, 1},
                  false,
                  {ItemID::Skin_2, 1},
                  "1",
                  "sprites/icons/items/Skin_2"},
             Case{"coins",
                  {ItemID::COIN, 12345},
                  false,
                  {ItemID::COIN, 12345},
                  "12,345",
                  "sprites/icons/items/COIN"},
             Case{"an owned armor",
                  {ItemID::Armor_0, 1},
                  true,
                  {ItemID::Armor_0, 1},
                  "1",
                  "sprites/icons/items/Armor_0"},
         }) {
        SCOPED_TRACE(c.name);
        // Set in both directions, since the 1 written for the first case would otherwise still
        // count as owned in the second. It precedes Show, which decides on the conversion.
        player().GetItemSaveByItemId(ItemID::Skin_2).SetAmount(c.owned ? 1 : 0);
        view->Show(c.shown);
        EXPECT_EQ(view->Model(), c.model);
        EXPECT_EQ(view->txt_Amount->text(), c.label);
        EXPECT_EQ(platform::Sprites::PathOf(view->icon->sprite.texture), c.iconPath);
    }
}

TEST_F(InventoryTest, AmountsAreWrittenWithTheViewsFormat) {
    struct Case {
        int amount;
        const char* format;
        const char* text;
    };
    // Grouping starts at four digits and leaves the sign outside the groups; the format "0" has
    // none. The smallest int is written as a subtraction because 2147483648 does not fit an int,
    // and for the same reason its sign cannot simply be flipped while formatting.
    for (Case c : {Case{0, "#,##0", "0"}, Case{999, "#,##0", "999"}, Case{1000, "#,##0", "1,000"},
                   Case{12345, "#,##0", "12,345"}, Case{-1234567, "#,##0", "-1,234,567"},
                   Case{-2147483647 - 1, "#,##0", "-2,147,483,648"}, Case{12345, "0", "12345"}})
        EXPECT_EQ(ItemStackView::FormatAmount(c.amount, c.format), c.text) << c.amount;
}
