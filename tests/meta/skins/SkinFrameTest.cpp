// The skin screen: each cell's state (worn, owned, for sale) on both tabs, buying and wearing
// with the cells of the old and the new item redrawn, too few coins, the rows of three, and
// the preview that dresses the large hero without saving anything.

#include <gtest/gtest.h>

#include <algorithm>

#include <fmt/format.h>

#include "meta/home/HeroSpineUIBase.h"
#include "meta/home/SpineUIBase.h"
#include "meta/skins/SkinFrameFixture.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/Skin.h"

namespace {

constexpr int SKINS = SkinFrame::TAB_SKIN;
constexpr int ARMORS = SkinFrame::TAB_ARMOR;

class SkinFrameTest : public SkinFrameFixture {};

TEST_F(SkinFrameTest, ANewPlayerWearsTheFirstOfEachTabAndSeesThePriceOfTheRest) {
    Open();
    const struct {
        int tab;
        ItemID id;
        std::string state;
    } cases[] = {
        {SKINS, ItemID::Skin_0, "worn"},      {SKINS, ItemID::Skin_1, "buy 500"},
        {SKINS, ItemID::Skin_2, "buy 1,000"}, {ARMORS, ItemID::Armor_0, "worn"},
        {ARMORS, ItemID::Armor_1, "buy 800"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ItemIDName(c.id));
        frame->SelectTab(c.tab);
        EXPECT_EQ(frame->CurrentTab(), c.tab);
        EXPECT_TRUE(Shown(Tab(c.tab)));
        EXPECT_FALSE(Shown(Tab(1 - c.tab))) << "one tab at a time";
        EXPECT_EQ(State(CellOf(c.tab, c.id)), c.state);
    }
}

TEST_F(SkinFrameTest, BuyingPaysWearsAndRedrawsTheOldAndTheNewCell) {
    const struct {
        int tab;
        ItemID bought, before;
        int price;
        bool ownSkinQuest;  // a skin counts toward the skins owned; an armor does not
    } cases[] = {
        {SKINS, ItemID::Skin_2, ItemID::Skin_0, 1000, true},
        {ARMORS, ItemID::Armor_1, ItemID::Armor_0, 800, false},
    };
    Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(ItemIDName(c.bought));
        frame->SelectTab(c.tab);
        Player().GetItemSaveByItemId(ItemID::COIN).SetAmount(c.price);
        EventRecorder events;
        Press(CellOf(c.tab, c.bought)->btn_Buy, CellOf(c.tab, c.bought));

        EXPECT_EQ(Player().GetItemSaveByItemId(ItemID::COIN).Amount(), 0);
        EXPECT_EQ(Player().GetItemSaveByItemId(c.bought).Amount(), 1);
        EXPECT_EQ(c.tab == SKINS ? Player().SkinID : Player().ArmorID, c.bought);
        EXPECT_EQ(State(CellOf(c.tab, c.bought)), "worn");
        EXPECT_EQ(State(CellOf(c.tab, c.before)), "use") << "the old item is still owned";
        const std::string ownSkin = "QuestEvent 203 1 0";
        EXPECT_EQ(std::count(events.lines.begin(), events.lines.end(), ownSkin),
                  c.ownSkinQuest ? 1 : 0);

        // Wearing the old one again: one more of it, worn, counted again.
        events.lines.clear();
        Press(CellOf(c.tab, c.before)->btn_Use, CellOf(c.tab, c.before));
        EXPECT_EQ(Player().GetItemSaveByItemId(c.before).Amount(), 2);
        EXPECT_EQ(c.tab == SKINS ? Player().SkinID : Player().ArmorID, c.before);
        EXPECT_EQ(State(CellOf(c.tab, c.before)), "worn");
        EXPECT_EQ(State(CellOf(c.tab, c.bought)), "use");
        EXPECT_EQ(std::count(events.lines.begin(), events.lines.end(), ownSkin),
                  c.ownSkinQuest ? 1 : 0);
    }
}

TEST_F(SkinFrameTest, TooFewCoinsSayNotEnoughAndChangeNothing) {
    Open();
    Player().GetItemSaveByItemId(ItemID::COIN).SetAmount(499);
    EventRecorder events;
    Press(CellOf(SKINS, ItemID::Skin_1)->btn_Buy, CellOf(SKINS, ItemID::Skin_1));
    h.RunFrames(1);
    EXPECT_EQ(Notice(), "Not Enough!!");
    EXPECT_EQ(Player().GetItemSaveByItemId(ItemID::COIN).Amount(), 499);
    EXPECT_FALSE(Player().Enought(ItemID::Skin_1));
    EXPECT_EQ(Player().SkinID, ItemID::Skin_0);
    EXPECT_TRUE(events.lines.empty());
    EXPECT_EQ(State(CellOf(SKINS, ItemID::Skin_1)), "buy 500");
}

// A catalogue of seven skins, priced 100 to 700.
std::string SevenSkins() {
    std::string items;
    for (int i = 0; i < 7; ++i)
        items += fmt::format(
            R"({}{{"itemID":{},"icon":"sprites/icons/items/Skin_{}","description":"Skin {}",
                "color":{{"r":1,"g":1,"b":1,"a":1}},
                "price":{{"Type":1,"ItemStackDetail":{{"itemID":1,"amount":{}}}}}}})",
            i ? "," : "", 10 + i, i, i, 100 * (i + 1));
    return R"({"items":[)" + items + "]}";
}

TEST_F(SkinFrameTest, SevenSkinsFillThreeRowsTheLastWithTwoEmptyCells) {
    assets.Set("Items/Skins.json", SevenSkins());
    Open();
    SkinScrollManager* skins = Tab(SKINS);
    ASSERT_EQ(skins->lstItem.size(), 7u);
    EXPECT_EQ(skins->Rows(), 3);
    EXPECT_EQ(skins->myScroller.Get(skins)->numberOfCells(), 3);
    EXPECT_EQ(skins->GetElementAt(6)->ItemID(), ItemID::Skin_6);
    EXPECT_EQ(skins->GetElementAt(7), nullptr);
    skins->myScroller.Get(skins)->ScrollToIndex(2);
    h.RunFrames(1);
    const std::string expected[] = {"buy 700", "empty", "empty"};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(State(Cell(SKINS, 6 + k)), expected[k]);
    }
}

TEST_F(SkinFrameTest, SelectingACellDressesThePreviewOnly) {
    Open();
    frame->SelectTab(ARMORS);
    // Armor_3 has a cape, Armor_1 none: tried on one after the other, the cape must go.
    Press(CellOf(ARMORS, ItemID::Armor_3)->btn_Select, CellOf(ARMORS, ItemID::Armor_3));
    Press(CellOf(ARMORS, ItemID::Armor_1)->btn_Select, CellOf(ARMORS, ItemID::Armor_1));
    frame->SelectTab(SKINS);
    Press(CellOf(SKINS, ItemID::Skin_4)->btn_Select, CellOf(SKINS, ItemID::Skin_4));
    EXPECT_EQ(frame->PreviewArmor(), ItemID::Armor_1);
    EXPECT_EQ(frame->PreviewSkin(), ItemID::Skin_4);
    EXPECT_EQ(Player().ArmorID, ItemID::Armor_0);
    EXPECT_EQ(Player().SkinID, ItemID::Skin_0);

    // The preview wears the one armor chosen, not every armor tried on.
    SpineUIBase* spine = frame->spineUI.Get(frame)->Spine();
    const platform::Skin* worn = spine->AnimSke()->skeleton().skin();
    ASSERT_NE(worn, nullptr);
    const platform::Skin* armor1 = spine->AnimSke()->skeleton().data().FindSkin("Armor_1");
    ASSERT_NE(armor1, nullptr);
    EXPECT_EQ(worn->size(), armor1->size());

    // Opened again, the screen shows what the player wears.
    frame->Hide(nullptr, true);
    frames->PushByName(SkinFrame::TEMPLATE_NAME);
    EXPECT_EQ(frame->PreviewArmor(), ItemID::Armor_0);
    EXPECT_EQ(frame->CurrentTab(), SKINS);
}

}  // namespace
