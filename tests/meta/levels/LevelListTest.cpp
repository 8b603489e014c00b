// The level list: which levels it marks passed, current and locked, what a press on each does,
// and that a replayed old level pays its victory as any win and leaves the saved level alone.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>

#include "data/DataManager.h"
#include "data/PlayerSaveFile.h"
#include "level/GamePlayManager.h"
#include "level/LevelFixture.h"
#include "level/LevelServices.h"
#include "level_screens/VictoryPanel.h"
#include "meta/collection/CollectionController.h"
#include "meta/levels/LevelCell.h"
#include "meta/levels/LevelListFrame.h"
#include "platform/core/Harness.h"
#include "platform/input/InputDriver.h"
#include "platform/render/Screen.h"
#include "platform/screen/Canvas.h"
#include "platform/screen/RectTransform.h"
#include "platform/sdk/FakeAdMediation.h"
#include "platform/sdk/FakeAnalytics.h"
#include "platform/system/Log.h"
#include "services/ads/GameAds.h"
#include "services/startup/SceneLoader.h"
#include "support/CountingAllocator.h"
#include "support/Shots.h"
#include "ui/frame_stack/AutoCanvasScaler.h"
#include "ui/frames/ButtonBack.h"
#include "ui/frames/FrameManager.h"
#include "ui/kit/ScreenKit.h"

namespace {

// The home scene's part the list needs: the saved progress, the scene loader, the frames.
class LevelList {
public:
    explicit LevelList(int savedLevel, int width = 540, int height = 960)
        : analytics(platform::AnalyticsClient::Use(std::make_unique<platform::FakeAnalytics>())) {
        // The size is set before the canvas is created, so the screen is laid out for it from the
        // start.
        platform::Screen::SetSize(width, height);
        // An empty scene stands at the index the tests wait for, so a started level shows as a
        // scene change with nothing to load.
        h.engine().RegisterScene(2, "Level", [](platform::Scene&) {});
        LevelListFrame::Register();
        platform::Scene& scene = h.scene();
        scene.Create("DataManager")->AddComponent<DataManager>();
        scene.Create("SceneLoader")->AddComponent<SceneLoader>();
        frames = ScreenKit::AddCanvas(scene, "Canvas", 0)->AddComponent<FrameManager>();
        frames->AddFrameTemplate(LevelListFrame::TEMPLATE_NAME);
        h.RunFrames(2);
        // Written after the data manager has had its frames to start and before the list is
        // pushed, so the list is built for this level.
        LevelServices::Player()->Level = savedLevel;
        // Level 0 is a real level, so -1 stands for "nothing chosen". The field is static and
        // could hold a value from an earlier test.
        GamePlayManager::levelPending = -1;
        frame = frames->Push<LevelListFrame>();
        h.RunFor(0.5);  // the panel has popped in
    }

    platform::RecyclingScrollList* List() { return frame->lst_Levels.Get(frame); }
    // The cell showing `level`, or null when it is not in view.
    LevelCell* Cell(int level) {
        // The scroll list's cells are rows of four levels: level 13 is in row 13 / 4 = 3, as child
        // 13 % 4 = 1.
        platform::Object* row = List()->GetCellView(level / LevelListFrame::COLUMNS);
        if (!row) return nullptr;
        platform::Object* o =
            row->transform().GetChild(level % LevelListFrame::COLUMNS)->gameObject();
        // A last row that is not full keeps its spare cells switched off. With 159 levels the 40th
        // row has one, and it counts as no cell.
        return o->activeSelf() ? o->GetComponent<LevelCell>() : nullptr;
    }
    void Tap(LevelCell* cell) {
        // In a helper this assertion leaves only Tap, so after a null cell the test goes on to its
        // own checks with nothing pressed.
        ASSERT_NE(cell, nullptr);
        // The layout is brought up to date first, because the press goes to the centre of the
        // cell's rectangle on the screen.
        platform::Canvas::ForceUpdateCanvases();
        platform::Vector2 at = cell->GetComponent<platform::RectTransform>()->ScreenRect().center();
        // The press goes in as screen input and not as a call on the cell, so it has to find its
        // way to the cell as a finger's would.
        platform::InputDriver::Get().Press(at);
        platform::InputDriver::Get().Release(at);
        h.RunFrames(3);
    }
    // "level_replay" events naming `level` (the game's number, from 0).
    int ReplayEvents(int level) const {
        // The parameter is compared as a whole, name and value, with the level written as text.
        const platform::AnalyticsClient::Parameter named("level", std::to_string(level));
        int n = 0;
        for (const auto& e : analytics.events)
            for (const auto& p : e.parameters)
                n += e.name == "level_replay" && p == named;
        return n;
    }

    // Declared before the harness, so it captures from before the harness starts until after it is
    // destroyed.
    platform::LogCapture log;
    platform::Harness h;
    // A reference to the fake handed over to AnalyticsClient::Use in the constructor; this class
    // does not own it.
    platform::FakeAnalytics& analytics;
    FrameManager* frames = nullptr;
    LevelListFrame* frame = nullptr;
};

bool Shown(platform::Object* o) {
    // Asks for the state in the hierarchy, so an icon under a switched-off parent counts as
    // hidden, and so does a null one.
    return o && o->activeInHierarchy();
}

TEST(LevelListTest, EveryLevelNumberIsMarkedPassedCurrentOrLocked) {
    const struct {
        int saved;
        int listed;  // level numbers on the list
    } cases[] = {{0, 100}, {13, 100}, {99, 108}, {150, 159}};
    // The list has at least 100 levels and otherwise reaches nine past the saved number: 99 gives
    // 108 and 150 gives 159, while 13 stays at 100.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        LevelList list(c.saved);
        // Rows are rounded up to hold every level: 159 gives (159 + 3) / 4 = 40.
        EXPECT_EQ(list.List()->numberOfCells(), (c.listed + 3) / 4);
        // The current level is in view, with the passed ones before it.
        ASSERT_NE(list.Cell(c.saved), nullptr);
        int checked = 0;
        // Runs four numbers past the end, so a spare cell left on in the last row would be caught.
        for (int level = 0; level < c.listed + 4; ++level) {
            LevelCell* cell = list.Cell(level);
            // Rows out of view have no cell, so they are passed over; the count makes sure that
            // not everything was.
            if (!cell) continue;
            ++checked;
            ASSERT_LT(level, c.listed) << "no cell past the list's end";
            const LevelState expected = level < c.saved    ? LevelState::PASSED
                                        : level == c.saved ? LevelState::CURRENT
                                                           : LevelState::LOCKED;
            EXPECT_EQ(cell->Model().state, expected) << level;
            // Levels count from 0 in the data and from 1 on the label.
            EXPECT_EQ(cell->txt_Level.Get(cell)->text(), std::to_string(level + 1));
            EXPECT_EQ(Shown(cell->ic_Check.Get(cell)), expected == LevelState::PASSED) << level;
            EXPECT_EQ(Shown(cell->ic_Lock.Get(cell)), expected == LevelState::LOCKED) << level;
        }
        // Twelve cells are three full rows of four.
        EXPECT_GE(checked, 12) << "several rows in view";
    }
}

TEST(LevelListTest, TheListIsPicturedOnPhonesAndInALandscapeWindow) {
    const struct { int width, height; } sizes[] = {{1080, 1920}, {540, 960}, {1280, 720}};
    for (const auto& s : sizes) {
        LevelList list(13, s.width, s.height);
        list.h.RunFor(0.5);
        shots::Shoot("towerkin_level_list_shots",
                     fmt::format("level_list_{}x{}.png", s.width, s.height));
        // Every cell of the current level's row lies inside the screen.
        for (int level = 12; level < 16; ++level) {
            platform::Rect r =
                list.Cell(level)->GetComponent<platform::RectTransform>()->ScreenRect();
            EXPECT_GE(r.x, 0);
            EXPECT_LE(r.x + r.width, s.width);
        }
    }
}

TEST(LevelListTest, APassedLevelReplaysTheCurrentPlaysAndALockedOneStaysShut) {
    const struct {
        const char* name;
        int level;
        bool plays;
        int replayEvents;
    } cases[] = {
        {"passed", 9, true, 1},
        {"current", 13, true, 0},
        {"locked", 14, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LevelList list(13);
        list.Tap(list.Cell(c.level));
        // For the locked level this has to run out its 3 s and return false; for the others the
        // scene must change within them.
        EXPECT_EQ(
            list.h.RunUntil([&] { return list.h.engine().ActiveScene().buildIndex() == 2; }, 3),
            c.plays);
        // A locked press must leave the -1 from the constructor in place.
        EXPECT_EQ(GamePlayManager::levelPending, c.plays ? c.level : -1);
        // Only a passed level counts as a replay; playing the current one sends no such event.
        EXPECT_EQ(list.ReplayEvents(c.level), c.replayEvents);
        if (!c.plays) {
            EXPECT_TRUE(list.frame->gameObject()->activeSelf());
            // The hint uses the player's number: level 14 is called 15.
            EXPECT_EQ(list.frame->txt_Hint.Get(list.frame)->text(), "Level 15 is locked");
        }
    }
}

TEST(LevelListTest, AnOpenOrScrollingListAllocatesNothingPerFrame) {
    LevelList list(13);
    // What stands around it in the home scene: the back key, and a canvas scaler that looks
    // at the screen twice a second.
    platform::Object* canvas = list.frames->gameObject();
    ButtonBack::AddBackKey(canvas);
    auto* scaler = canvas->AddComponent<Vesko::Engine::UI::AutoCanvasScaler>();
    scaler->updateRate = 0.5f;
    scaler->autoScale = true;
    // Switched off and on once the rate and autoScale are set, so the scaler is enabled with these
    // values and its regular look at the screen falls into the measured time.
    canvas->SetActive(false);
    canvas->SetActive(true);
    list.h.RunFor(1);  // warm up: every label laid out, every buffer grown

    alloc_count::allocations = 0;
    alloc_count::counting = true;
    // At a look every 0.5 s, three seconds take in several of the scaler's checks and not just
    // idle frames.
    list.h.RunFor(3);
    // Counting stops before the check, so that what the test framework itself allocates is not
    // included.
    alloc_count::counting = false;
    EXPECT_EQ(alloc_count::allocations, 0);

    // Scrolling down the list: rows coming into view reuse the views of those leaving it.
    platform::RecyclingScrollList* scroll = list.List();
    auto scrollThrough = [&] {
        // One frame is run for every 25 units, so rows are taken out of use and filled again step
        // by step. Each pass begins at 0, which is the jump back from the bottom.
        for (float at = 0; at < scroll->maxScrollPosition(); at += 25) {
            scroll->SetScrollPosition(at);
            list.h.RunFrames(1);
        }
    };
    // Warm up: every view made, every label's buffer grown, and the jump back to the top
    // (all views out of use at once) made once.
    scrollThrough();
    scrollThrough();
    alloc_count::allocations = 0;
    alloc_count::counting = true;
    scrollThrough();
    alloc_count::counting = false;
    EXPECT_EQ(alloc_count::allocations, 0);
}

// ---- the replay itself ----

TEST(LevelListTest, AReplayedWinPaysAsAnyWinAndNeverLowersTheSavedLevel) {
    // The saved level is 7 in both cases. Winning level 2 leaves it there, and winning level 7
    // moves it to 8.
    const struct {
        const char* name;
        int played;
        int savedAfter;
    } cases[] = {
        {"an old level", 2, 7},
        {"the current level", 7, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a scene of its own, so coins and level from the first do not carry over.
        LevelScene s;
        platform::Screen::SetSize(540, 960);
        platform::AdMediation::Use(std::make_unique<platform::FakeAdMediation>());
        VictoryPanel::Register();
        auto* frames =
            ScreenKit::AddCanvas(s.harness.scene(), "Canvas", 0)->AddComponent<FrameManager>();
        ASSERT_TRUE(frames->AddFrameTemplate(VictoryPanel::TEMPLATE_NAME));
        platform::Instantiate(
            CollectionController::BuildTemplate()->GetComponent<CollectionController>());
        s.harness.scene().Create("GameAds")->AddComponent<GameAds>();
        PlayerData& player = *LevelServices::Player();
        player.Level = 7;
        // Read before the level is played, so the pay below is measured as a difference.
        const int coins = player.GetItemSaveByItemId(ItemID::COIN).Amount();

        // The level's content is replaced by a single floor with one piece, so that one drop wins
        // it.
        s.Override(c.played, LevelJson(10, TowerOf({FloorOf({Piece(CharID::E_Bua, 1)})})));
        s.Play(c.played);
        ASSERT_TRUE(s.DropOn(s.Floor(1, 0)));
        VictoryPanel* panel = nullptr;
        ASSERT_TRUE(s.harness.RunUntil(
            [&] {
                // The panel is looked up again at every try, as it appears only some time after
                // the win, and it has to be active as well as present.
                panel = frames->GetFrame<VictoryPanel>();
                return panel && panel->gameObject()->activeSelf();
            },
            5));
        // The saved level is already settled while the panel is up, before the player chooses how
        // to go on.
        EXPECT_EQ(player.Level, c.savedAfter);

        panel->OnNothanks();
        // After the old level 2 this must come to 7, not to 3: the way on leads back to the
        // player's own progress.
        ASSERT_TRUE(
            s.harness.RunUntil([&] { return GamePlayManager::levelPending == c.savedAfter; }, 5))
            << "the next level is the saved one";
        // The same 100 coins in both cases, so a replay pays no less than a first win.
        EXPECT_EQ(player.GetItemSaveByItemId(ItemID::COIN).Amount(), coins + 100);
        auto* data = s.harness.engine().FindFirstObjectOfType<DataManager>();
        // Saves are written in the background, so they are finished before the file is read.
        data->FinishBackgroundSaves();
        EXPECT_EQ(PlayerSaveFile::Load(DataManager::FilePath()).playerData->Level, c.savedAfter);
    }
}

}  // namespace
