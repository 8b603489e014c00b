// A player's walk through the reward screens of the real game, with the pointer: the daily
// reward, a finished quest, the free spin and the lucky prize for three keys; then the game
// is quit and started again, and everything claimed stays claimed and paid.

#include <gtest/gtest.h>

#include <memory>

#include "data/DataManager.h"
#include "foundation/singleton/SceneLookup.h"
#include "meta/collection/CollectionController.h"
#include "meta/daily/DailyFrame.h"
#include "meta/lucky/LuckyPrizeFrame.h"
#include "meta/quests/QuestFrame.h"
#include "meta/quests/QuestView.h"
#include "meta/spin/SpinFrame.h"
#include "platform/core/Harness.h"
#include "platform/core/Object.h"
#include "platform/input/InputDriver.h"
#include "platform/render/Screen.h"
#include "platform/screen/Canvas.h"
#include "platform/screen/RectTransform.h"
#include "platform/screen/ScreenInput.h"
#include "platform/system/Log.h"
#include "platform/system/TemporaryDataDirectory.h"
#include "platform/time/Clock.h"
#include "scenes/Scenes.h"
#include "services/startup/GameManager.h"
#include "services/startup/GameScene.h"
#include "ui/frames/FrameManager.h"

namespace app {
namespace {

// The game from its start-up scene to the home screen, in a headless engine.
class Launch {
public:
    explicit Launch(platform::DateTime now) {
        platform::Clock::Set(now);
        platform::Screen::SetSize(540, 960);
        RegisterGameScenes(harness.engine());
        harness.LoadScene(GameScene::ByIndex::Logo);
        EXPECT_TRUE(harness.RunUntil(
            [&] { return harness.engine().ActiveScene().buildIndex() == GameScene::ByIndex::Home; },
            10));
        harness.RunFor(1);
    }
    DataManager& Data() { return *SceneLookup::Find<DataManager>(); }
    PlayerData& Player() { return Data().PlayerData(); }
    int Held(ItemID id) { return Player().GetItemSaveByItemId(id).Amount(); }

    template <class F>
    F* Open() {
        FrameManager* frames = SceneLookup::Find<FrameManager>();
        F* frame = frames ? dynamic_cast<F*>(frames->PushByName(F::TEMPLATE_NAME)) : nullptr;
        EXPECT_NE(frame, nullptr) << F::TEMPLATE_NAME;
        harness.RunFor(0.5);
        return frame;
    }
    void Tap(platform::Object* element) {
        ASSERT_NE(element, nullptr);
        platform::Canvas::ForceUpdateCanvases();
        platform::Vector2 at =
            element->GetComponent<platform::RectTransform>()->ScreenRect().center();
        platform::InputDriver::Get().Press(at);
        platform::InputDriver::Get().Release(at);
        harness.RunFrames(3);
    }
    template <class C>
    void Tap(C* component) {
        ASSERT_NE(component, nullptr);
        Tap(component->gameObject());
    }
    void Land() {
        CollectionController* flights = SceneLookup::Find<CollectionController>();
        harness.RunFor(0.6);
        harness.RunUntil([&] { return flights->InFlight() == 0; }, 8);
        harness.RunFor(0.3);
    }

    platform::Harness harness;
};

TEST(RewardWalk, WhatIsClaimedStaysClaimedAndPaidAfterARelaunch) {
    platform::TemporaryDataDirectory dir;
    platform::LogCapture log;
    int coins = 0, keys = 0;
    {
        Launch game(platform::DateTime::FromParts(2024, 3, 5, 10));
        PlayerData& player = game.Player();
        player.GetItemSaveByItemId(ItemID::KEY).SetAmount(3);
        // The wheel's first free spin comes half an hour after the record is made.
        player.SpinSave.str_timeStart = "2024-03-05T09:00:00";
        const int startCoins = game.Held(ItemID::COIN);

        DailyFrame* daily = game.Open<DailyFrame>();
        ASSERT_NE(daily, nullptr);
        game.Tap(daily->View(0));
        game.Land();
        daily->Hide();

        QuestFrame* quests = game.Open<QuestFrame>();
        ASSERT_NE(quests, nullptr);
        platform::Object* first = quests->myScroller.Get(quests)->GetCellView(0);
        ASSERT_NE(first, nullptr);
        auto* login = first->GetComponent<QuestView>();
        ASSERT_EQ(login->questSave->QuestID, QuestID::LOGIN);
        EXPECT_EQ(login->questSave->Amount, 1) << "the launch counts the login";
        game.Tap(login->btn_Claim.Get(login));
        game.Land();
        quests->Hide();

        SpinFrame* spin = game.Open<SpinFrame>();
        ASSERT_NE(spin, nullptr);
        game.Tap(spin->btn_FreeSpin.Get(spin));
        EXPECT_TRUE(spin->isWheel);
        ASSERT_TRUE(game.harness.RunUntil([&] { return !spin->isWheel; }, 8));
        spin->Hide();

        LuckyPrizeFrame* lucky = game.Open<LuckyPrizeFrame>();
        ASSERT_NE(lucky, nullptr);
        game.Tap(lucky->btn_GetReward.Get(lucky));
        game.harness.RunFor(2.2);
        int luckyCoins = 0;
        for (int k : {2, 4, 6}) {
            game.Tap(lucky->View(k));
            game.Land();
        }
        for (int turn = 0; turn < 3; ++turn)
            luckyCoins += lucky->lstCoin[static_cast<size_t>(turn)].Amount();
        lucky->Hide();

        EXPECT_EQ(player.DailySave.lstIndexReceived, std::vector<int32_t>{0});
        EXPECT_TRUE(player.QuestMSave.LstQuestDay[0].Received);
        EXPECT_FALSE(player.SpinSave.CanGetFree());
        EXPECT_GE(game.Held(ItemID::COIN), startCoins + luckyCoins) << "every claim paid";
        coins = game.Held(ItemID::COIN);
        keys = game.Held(ItemID::KEY);
        if (GameManager* manager = SceneLookup::Find<GameManager>()) manager->OnApplicationQuit();
    }
    {
        Launch again(platform::DateTime::FromParts(2024, 3, 5, 10, 5));
        PlayerData& player = again.Player();
        EXPECT_EQ(again.Held(ItemID::COIN), coins);
        EXPECT_EQ(again.Held(ItemID::KEY), keys);
        EXPECT_EQ(player.DailySave.lstIndexReceived, std::vector<int32_t>{0});
        EXPECT_TRUE(player.QuestMSave.LstQuestDay[0].Received);
        EXPECT_FALSE(player.SpinSave.CanGetFree());
        DailyFrame* daily = again.Open<DailyFrame>();
        ASSERT_NE(daily, nullptr);
        EXPECT_EQ(daily->View(0)->status, DailyView::Status::RECEIVED);
        const int before = again.Held(ItemID::COIN);
        again.Tap(daily->View(0));
        again.Land();
        EXPECT_EQ(again.Held(ItemID::COIN), before) << "a day claimed before pays nothing more";
    }
}

}  // namespace
}  // namespace app
