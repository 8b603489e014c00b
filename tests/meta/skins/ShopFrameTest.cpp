// The coin shop over a level: opened from the HUD's coin counter, a video watched to its end
// pays the shop's coins once they have flown to the counter, a video closed early pays nothing;
// and the new-skin offer, which gives and wears its skin only for a watched video.

#include <gtest/gtest.h>

#include <algorithm>

#include "data/GameDataFixture.h"
#include "foundation/singleton/SceneLookup.h"
#include "level/HeroTourch.h"
#include "level_screens/HudFixture.h"
#include "meta/skins/NewSkinPopup.h"
#include "meta/skins/ShopFrame.h"
#include "platform/input/InputDriver.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "services/analytics/GameFirebase.h"

namespace {

// Drives the coin shop and the new-skin offer inside a running level and checks what they leave in
// the player data. A video's outcome is set with NextRewarded before the call that starts it; the
// harness then runs time forward, and the tests read balances, the worn skin and recorded events.
// SetUp registers both screens before the level plays, so that they can be opened over it. The
// fixture's members are made anew for each test.
class ShopTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Screen::SetSize(540, 960);
        ShopFrame::Register();
        NewSkinPopup::Register();
        level.harness.scene().Create("GameFirebase")->AddComponent<GameFirebase>();
        level.AddCamera();
        level.Play(3);
        level.harness.RunFrames(3);  // the ad manager has made its first loads
    }
    PlayerData& Player() { return level.Data().PlayerData(); }
    int Coins() { return Player().GetItemSaveByItemId(ItemID::COIN).Amount(); }
    FrameManager* Frames() { return SceneLookup::Find<FrameManager>(); }
    // Goes the player's way: the counter, its Shop child, that child's button. A missing link on
    // the way gives null, so callers assert on the result before using it.
    ShopFrame* OpenShopFromCounter() {
        CollectionController* counters = SceneLookup::Find<CollectionController>();
        platform::RectTransform* coin = counters ? counters->coinAmount.Get(counters) : nullptr;
        platform::Transform* shop = coin ? coin->transform().Find("Shop") : nullptr;
        if (!shop) return nullptr;
        HudScene::Press(shop->gameObject()->GetComponent<platform::Button>());
        level.harness.RunFrames(1);
        return level.harness.engine().FindFirstObjectOfType<ShopFrame>();
    }
    int CoinEarnEvents() {
        return static_cast<int>(std::count_if(level.analytics.events.begin(),
                                              level.analytics.events.end(),
                                              [](const auto& e) { return e.name == "coin_earn"; }));
    }

    // Declared before the level, so it is constructed first and destroyed last and covers the
    // level's whole life.
    platform::LogCapture log;
    HudScene level;
};

TEST_F(ShopTest, TheCounterOpensTheShopAndAWatchedVideoPaysOnceTheCoinsHaveFlown) {
    ShopFrame* shop = OpenShopFromCounter();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->gameObject()->activeInHierarchy());
    EXPECT_EQ(shop->txt_Reward.Get(shop)->text(), "+300");
    int before = Coins();

    level.NextRewarded(false);
    shop->OnAdsCoin();
    level.harness.RunFor(3);
    EXPECT_EQ(Coins(), before) << "a video closed early pays nothing";
    EXPECT_EQ(CoinEarnEvents(), 0);

    level.NextRewarded(true);
    shop->OnAdsCoin();
    // The count includes the video closed early, so 2 means the second one has been shown.
    ASSERT_TRUE(level.harness.RunUntil([&] { return level.RewardedShows() == 2; }, 2));
    level.harness.RunFor(0.3);  // the video is over: the coins are in flight
    EXPECT_EQ(Coins(), before);
    ASSERT_TRUE(level.harness.RunUntil([&] { return Coins() == before + 300; }, 3));
    // The wait above ends at the first match; two more seconds give a second payout time to show
    // up.
    level.harness.RunFor(2);
    EXPECT_EQ(Coins(), before + 300) << "paid once";
    EXPECT_EQ(CoinEarnEvents(), 1);
    EXPECT_EQ(level.sdk.shows.back().placement, "Shop");

    HudScene::Press(shop->btn_Close.Get(shop));
    level.harness.RunFor(0.5);
    EXPECT_FALSE(shop->gameObject()->activeInHierarchy());
}

TEST_F(ShopTest, WhileTheShopCoversTheBoardATouchOnItNeverTakesTheHero) {
    HeroTourch* touch = level.Hero()->GetComponent<HeroTourch>();
    ASSERT_TRUE(level.harness.RunUntil(
        [&] { return level.Hero()->STTHero() == HeroMain::Status::IDLE; }, 5));
    // The touch point is in world units while the pointer takes screen positions, so the main
    // camera converts it.
    platform::Vector3 hero =
        platform::Camera::main()->WorldToScreen({touch->TouchPoint().x, touch->TouchPoint().y, 0});
    auto& pointer = platform::InputDriver::Get();
    // With the shop open, a press that simply missed the hero would pass too; the closed pass
    // presses the same point and must take hold of him, which rules that out.
    for (bool shopOpen : {true, false}) {
        SCOPED_TRACE(shopOpen ? "shop open" : "shop closed");
        if (shopOpen) {
            ASSERT_NE(OpenShopFromCounter(), nullptr);
        }
        pointer.Press({hero.x, hero.y});
        level.harness.RunFrames(2);
        EXPECT_EQ(touch->IsBeingHold(), !shopOpen);
        pointer.Release();
        level.harness.RunFrames(2);
        if (shopOpen) {
            ShopFrame* shop = level.harness.engine().FindFirstObjectOfType<ShopFrame>();
            shop->Hide(nullptr, true);
        }
    }
}

TEST_F(ShopTest, TheNewSkinOfferGivesAndWearsItsSkinOnlyForAWatchedVideo) {
    // The unpaid pass comes first and must leave Skin_0 worn and no Skin_5, the state the second
    // pass starts from: there the amount goes from 0 to 1 and the event names both skins.
    for (bool earned : {false, true}) {
        SCOPED_TRACE(earned ? "watched" : "closed early");
        auto* popup =
            dynamic_cast<NewSkinPopup*>(Frames()->PushByName(NewSkinPopup::TEMPLATE_NAME));
        ASSERT_NE(popup, nullptr);
        popup->SetSkin("", ItemID::Skin_5);
        EventRecorder events;
        level.NextRewarded(earned);
        HudScene::Press(popup->btnEquip.Get(popup));
        level.harness.RunFor(1.5);
        EXPECT_EQ(Player().GetItemSaveByItemId(ItemID::Skin_5).Amount(), earned ? 1 : 0);
        EXPECT_EQ(Player().SkinID, earned ? ItemID::Skin_5 : ItemID::Skin_0);
        EXPECT_EQ(popup->gameObject()->activeSelf(), !earned) << "a failed video keeps the offer";
        EXPECT_EQ(
            std::count(events.lines.begin(), events.lines.end(), "EventSkinChange Skin_0 Skin_5"),
            earned ? 1 : 0);
    }

    // Offered the skin he already wears, the hero is told again all the same.
    auto* popup = dynamic_cast<NewSkinPopup*>(Frames()->PushByName(NewSkinPopup::TEMPLATE_NAME));
    popup->SetSkin("", ItemID::Skin_5);
    EventRecorder events;
    level.NextRewarded(true);
    popup->WatchAds();
    level.harness.RunFor(1.5);
    // One from the watched pass above plus one now: a repeated reward adds to the amount.
    EXPECT_EQ(Player().GetItemSaveByItemId(ItemID::Skin_5).Amount(), 2);
    EXPECT_EQ(std::count(events.lines.begin(), events.lines.end(), "EventSkinChange Skin_5 Skin_5"),
              1);
}

}  // namespace
