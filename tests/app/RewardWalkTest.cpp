// A player's walk from the home screen through the reward screens of the real game, with the
// pointer: the daily reward, a finished quest, the free spin and the lucky prize for three
// keys, the home buttons' badges going out as each is taken; then the game is quit and started
// again, and everything claimed stays claimed and paid.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "data/DataManager.h"
#include "foundation/singleton/SceneLookup.h"
#include "meta/collection/CollectionController.h"
#include "meta/daily/DailyFrame.h"
#include "meta/home/HomeFrame.h"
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
#include "platform/system/AtomicFile.h"
#include "platform/system/Log.h"
#include "platform/system/TemporaryDataDirectory.h"
#include "platform/time/Clock.h"
#include "scenes/Scenes.h"
#include "services/startup/GameManager.h"
#include "services/startup/GameScene.h"
#include "support/Shots.h"
#include "ui/frames/FrameManager.h"

namespace app {
namespace {

// Drives two launches of the game over one data folder and compares what the second finds with
// what the first left. `Launch` owns a headless engine and turns a player's actions into pointer
// input: `Open`, `Close` and the claims all go through `Tap`, which runs the frames that deliver
// the press. Claims that send rewards flying are followed by `Land`, so that badges and balances
// are read once the flights are over. The first launch must have quit and been destroyed before
// the second is built.
constexpr const char* FOLDER = "towerkin_reward_shots";

// The game from its start-up scene to the home screen, in a headless engine.
class Launch {
public:
    // The clock and screen size are set before the first scene loads, so start-up code already
    // sees them. The last wait matters to callers: the test expects the calendar on top as soon as
    // the constructor returns.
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

    FrameBase* Top() {
        FrameManager* frames = SceneLookup::Find<FrameManager>();
        return frames ? frames->TopFrame() : nullptr;
    }
    // A part of the home screen ("Left/Quest").
    platform::Object* Part(const char* path) {
        HomeFrame* home = SceneLookup::Find<HomeFrame>();
        platform::Transform* part = home ? home->transform().Find(path) : nullptr;
        return part ? part->gameObject() : nullptr;
    }
    // A missing badge fails the expectation as well as returning false, so a check that a badge is
    // dark cannot pass just because the badge was not found. `activeSelf` reads the badge's own
    // switch, which works even while another frame covers the home screen.
    bool BadgeLit(const char* button) {
        platform::Object* part = Part(button);
        platform::Transform* badge = part ? part->transform().Find("Badge") : nullptr;
        EXPECT_NE(badge, nullptr) << button;
        return badge && badge->gameObject()->activeSelf();
    }
    // A home button's frame, popped in.
    void Open(const char* button) {
        Tap(Part(button));
        harness.RunFor(0.5);
    }
    void Close(FrameBase* frame) {
        Tap(frame->transform().Find("Panel/Close")->gameObject());
        harness.RunFor(0.5);
        EXPECT_NE(dynamic_cast<HomeFrame*>(Top()), nullptr) << "home on top again";
    }
    // A press and release on the middle of what the player sees of `element`.
    void Tap(platform::Object* element) {
        // An ASSERT in a helper leaves only the helper: the test itself goes on after a null
        // element.
        ASSERT_NE(element, nullptr);
        // Brings the layout up to date first, or the centre could be taken from an old position.
        platform::Canvas::ForceUpdateCanvases();
        platform::Vector2 at =
            element->GetComponent<platform::RectTransform>()->ScreenRect().center();
        bool onIt = false;
        // The topmost element at that point may be a label or icon inside the button, so the walk
        // climbs through the parents until it meets `element`. Reaching the root without meeting
        // it means something else would take the press.
        for (platform::Object* o = platform::ScreenInput::ElementAt(at); o && !onIt;) {
            onIt = o == element;
            platform::Transform* parent = o->transform().parent();
            o = parent ? parent->gameObject() : nullptr;
        }
        EXPECT_TRUE(onIt) << element->name << " is covered";
        // The driver hands out one queued event per frame: the press in the first of the three
        // frames, the release in the second, and one more frame for the game to respond.
        platform::InputDriver::Get().Press(at);
        platform::InputDriver::Get().Release(at);
        harness.RunFrames(3);
    }
    template <class C>
    void Tap(C* component) {
        ASSERT_NE(component, nullptr);
        Tap(component->gameObject());
    }
    // The first wait gives flights time to start; without it a count still at zero would end
    // `RunUntil` at once. Its result is not checked, so flights that outlast the limit do not fail
    // here.
    void Land() {
        CollectionController* flights = SceneLookup::Find<CollectionController>();
        harness.RunFor(0.6);
        harness.RunUntil([&] { return flights->InFlight() == 0; }, 8);
        harness.RunFor(0.3);
    }

    platform::Harness harness;
};

TEST(RewardWalk, WhatIsClaimedStaysClaimedAndPaidAfterARelaunch) {
    // Declared outside both blocks so that the two launches share one save.
    platform::TemporaryDataDirectory dir;
    platform::LogCapture log;
    int coins = 0, keys = 0;
    // A player whose free spin is due.
    std::filesystem::create_directories(DataManager::FILE_DATA_PATH());
    // Written before the launch that loads it. The spin's start time is 09:00 and the session
    // opens at 10:00, an hour later.
    ASSERT_TRUE(platform::AtomicFile::Write(
        DataManager::FilePath(), R"({"SpinSave":{"str_timeStart":"2024-03-05T09:00:00"}})"));
    {
        Launch game(platform::DateTime::FromParts(2024, 3, 5, 10));
        PlayerData& player = game.Player();
        const int startCoins = game.Held(ItemID::COIN);
        EXPECT_TRUE(game.BadgeLit("Left/Daily"));
        EXPECT_TRUE(game.BadgeLit("Left/Quest")) << "the launch counts the login";
        EXPECT_TRUE(game.BadgeLit("Left/Spin"));

        // The calendar opens by itself on the first home screen of a run; closed, the home
        // screen shows its badges.
        auto* daily = dynamic_cast<DailyFrame*>(game.Top());
        ASSERT_NE(daily, nullptr);
        game.Close(daily);
        game.harness.RunFor(1.5);
        shots::Shoot(FOLDER, "home_badges_lit.png");
        game.Open("Left/Daily");
        // The same pointer as before: closing keeps the frame, and opening it again reuses it.
        ASSERT_EQ(game.Top(), daily);
        game.Tap(daily->View(0));
        game.Land();
        EXPECT_FALSE(game.BadgeLit("Left/Daily"));
        game.Close(daily);

        game.Open("Left/Quest");
        auto* quests = dynamic_cast<QuestFrame*>(game.Top());
        ASSERT_NE(quests, nullptr);
        platform::Object* first = quests->myScroller.Get(quests)->GetCellView(0);
        ASSERT_NE(first, nullptr);
        auto* login = first->GetComponent<QuestView>();
        ASSERT_EQ(login->questSave->QuestID, QuestID::LOGIN);
        game.Tap(login->btn_Claim.Get(login));
        game.Land();
        EXPECT_FALSE(game.BadgeLit("Left/Quest"));
        game.Close(quests);

        game.Open("Left/Spin");
        auto* spin = dynamic_cast<SpinFrame*>(game.Top());
        ASSERT_NE(spin, nullptr);
        game.Tap(spin->btn_FreeSpin.Get(spin));
        // Proves the wheel started; otherwise the wait below would succeed at once on a wheel that
        // never turned.
        EXPECT_TRUE(spin->isWheel);
        ASSERT_TRUE(game.harness.RunUntil([&] { return !spin->isWheel; }, 8));
        EXPECT_FALSE(game.BadgeLit("Left/Spin"));
        game.Close(spin);

        // The keys are put straight into the save, one for each of the three picks below, which
        // leave none.
        player.GetItemSaveByItemId(ItemID::KEY).SetAmount(3);
        game.Open("Left/Lucky");
        auto* lucky = dynamic_cast<LuckyPrizeFrame*>(game.Top());
        ASSERT_NE(lucky, nullptr);
        game.Tap(lucky->btn_GetReward.Get(lucky));
        game.harness.RunFor(2.2);
        int luckyCoins = 0;
        for (int k : {2, 4, 6}) {
            game.Tap(lucky->View(k));
            game.Land();
        }
        // The prizes are read by turn, 0 to 2, not by the numbers of the views tapped.
        for (int turn = 0; turn < 3; ++turn)
            luckyCoins += lucky->lstCoin[static_cast<size_t>(turn)].Amount();
        game.Close(lucky);
        game.harness.RunFor(1.5);
        shots::Shoot(FOLDER, "home_badges_dark.png");

        EXPECT_EQ(player.DailySave.lstIndexReceived, std::vector<int32_t>{0});
        EXPECT_TRUE(player.QuestMSave.LstQuestDay[0].Received);
        EXPECT_FALSE(player.SpinSave.CanGetFree());
        EXPECT_EQ(game.Held(ItemID::KEY), 0);
        // A lower bound only, since the other claims may have paid coins too.
        EXPECT_GE(game.Held(ItemID::COIN), startCoins + luckyCoins) << "every claim paid";
        coins = game.Held(ItemID::COIN);
        keys = game.Held(ItemID::KEY);
        // Quitting is signalled by hand while the scene still exists; `player` and the frames must
        // not be used past this block.
        if (GameManager* manager = SceneLookup::Find<GameManager>()) manager->OnApplicationQuit();
    }
    {
        // Five minutes later on the same day, so no new day brings back the daily reward or the
        // quest.
        Launch again(platform::DateTime::FromParts(2024, 3, 5, 10, 5));
        PlayerData& player = again.Player();
        EXPECT_EQ(again.Held(ItemID::COIN), coins);
        EXPECT_EQ(again.Held(ItemID::KEY), keys);
        EXPECT_EQ(player.DailySave.lstIndexReceived, std::vector<int32_t>{0});
        EXPECT_TRUE(player.QuestMSave.LstQuestDay[0].Received);
        EXPECT_FALSE(player.SpinSave.CanGetFree());
        EXPECT_FALSE(again.BadgeLit("Left/Daily"));
        EXPECT_FALSE(again.BadgeLit("Left/Quest"));
        EXPECT_FALSE(again.BadgeLit("Left/Spin"));
        auto* daily = dynamic_cast<DailyFrame*>(again.Top());
        ASSERT_NE(daily, nullptr);
        EXPECT_EQ(daily->View(0)->status, DailyView::Status::RECEIVED);
        const int before = again.Held(ItemID::COIN);
        // The calendar has opened by itself again, so day 0 can be tapped directly. `Land` then
        // leaves time for a wrong second payment to show.
        again.Tap(daily->View(0));
        again.Land();
        EXPECT_EQ(again.Held(ItemID::COIN), before) << "a day claimed before pays nothing more";
    }
}

}  // namespace
}  // namespace app
