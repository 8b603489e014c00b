// The coin and key counters: the saved amount, the half-second count on each change, and the
// shop button during a tutorial; the popup of an item won on the board.

#include <gtest/gtest.h>

#include "HudFixture.h"
#include "data/DataManager.h"
#include "level_screens/ItemIngamePopup.h"
#include "level_screens/ItemListener.h"
#include "meta/tutorials/TutorialManager.h"
#include "platform/core/Harness.h"

namespace {

class Counter : public ::testing::Test {
protected:
    Counter() {
        data = harness.scene().Create("DataManager")->AddComponent<DataManager>();
        harness.RunFrames(1);
        data->PlayerData().GetItemSaveByItemId(ItemID::COIN) = ItemStack(ItemID::COIN, 100);
        platform::Object* o = ScreenKit::AddCanvas(harness.scene(), "Canvas", 0);
        ScreenKit::AddLabel(o, "Amount", "", 64, 0);
        ScreenKit::AddPictureButton(o, "Shop", "sprites/ui/icon_plus", "", {70, 70}, {1, 1}, {},
                                    nullptr);
        auto* notice = o->CreateChild("Notice");
        notice->AddComponent<TextNotify>();
        ScreenKit::AddLabel(notice, "Notify", "", 64, 0);
        counter = o->AddComponent<ItemListener>();
        harness.RunFrames(1);
    }
    std::string Shown() { return counter->txt_Amount.Get(counter)->text(); }
    void Pay(ItemID id, int amount) { data->PlayerData().AddItem(ItemStack(id, amount)); }

    platform::Harness harness;
    DataManager* data = nullptr;
    ItemListener* counter = nullptr;
};

TEST_F(Counter, CountsToEachNewAmountAndJumpsWhenAnotherComesMidCount) {
    EXPECT_EQ(Shown(), "100");
    Pay(ItemID::COIN, 50);
    harness.RunFor(0.25);
    int mid = std::stoi(Shown());
    EXPECT_GT(mid, 100);
    EXPECT_LT(mid, 150);
    // A second payment within the half second: the first count ends at once, the next one
    // starts from its target.
    Pay(ItemID::COIN, 50);
    EXPECT_EQ(counter->cur_int, 150);
    harness.RunFor(0.25);
    mid = std::stoi(Shown());
    EXPECT_GT(mid, 150);
    EXPECT_LT(mid, 200);
    harness.RunFor(0.4);
    EXPECT_EQ(Shown(), "200");
    EXPECT_EQ(counter->cur_int, 200);

    // Any item's change re-reads this counter's own item; a grouped format groups thousands.
    counter->format = "#,0";
    data->PlayerData().GetItemSaveByItemId(ItemID::COIN) = ItemStack(ItemID::COIN, 12345);
    Pay(ItemID::KEY, 1);
    harness.RunFor(0.6);
    EXPECT_EQ(Shown(), "12,345");
}

TEST_F(Counter, ShopIsRefusedDuringATutorial) {
    TutorialManager::Register();
    TutorialManager* tutorials = TutorialManager::Find();
    harness.RunFrames(1);
    tutorials->ShowTutorial(TutorialID::LEVEL0, nullptr);
    HudScene::Press(counter->btn_Shop.Get(counter));
    TextNotify* notify = harness.engine().FindFirstObjectOfType<TextNotify>();
    EXPECT_EQ(notify->txt_Notify.Get(notify)->text(), "Can't open Shop !!");
}

TEST_F(Counter, IngamePopupShowsTheItemRisesOneUnitAndGoes) {
    platform::Object* o = harness.scene().Create("Popup");
    o->CreateChild("Icon")->AddComponent<platform::SpriteRenderer>();
    o->CreateChild("Amount")->AddComponent<platform::TextRenderer>();
    auto* popup = o->AddComponent<ItemIngamePopup>();
    popup->amountFormat = "#,0";
    popup->Show(ItemStack(ItemID::COIN, 1500));
    EXPECT_EQ(popup->txtAmount.Get(popup)->text, "1,500");
    EXPECT_TRUE(popup->imgIcon.Get(popup)->sprite);
    platform::Ref<platform::Object> ref(o);
    popup->Push();
    harness.RunFor(0.3);
    ASSERT_TRUE(ref);
    EXPECT_GT(o->transform().localPosition.y, 0.1f);
    harness.RunFor(0.4);
    EXPECT_FALSE(ref);
}

}  // namespace
