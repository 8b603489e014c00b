// The bonus-level offer: the level scene loads with the bonus level pending only after a video
// watched to its end; a failed video leaves the offer open.

#include <gtest/gtest.h>

#include <memory>

#include "data/DataManager.h"
#include "level/GamePlayManager.h"
#include "level_screens/LevelBonusFrame.h"
#include "platform/core/Harness.h"
#include "platform/render/Screen.h"
#include "platform/sdk/FakeAdMediation.h"
#include "platform/system/Log.h"
#include "services/ads/GameAds.h"
#include "services/startup/SceneLoader.h"
#include "ui/frames/FrameManager.h"
#include "support/Shots.h"
#include "ui/kit/ScreenKit.h"

namespace {

using platform::AdFormat;
using platform::FakeAdEvent;

// Runs the offer's play button twice against a scripted rewarded video, first with a show that
// fails and then with one that earns its reward. The scene holds only the services this path uses,
// and scene 2 is registered with an empty builder, so the load is seen from the active build index
// without building a level. What the frame did is read from three places: the pending level, the
// active scene and the list of shows the SDK recorded.
TEST(LevelBonusFrame, TheBonusLevelLoadsOnlyAfterAWatchedVideo) {
    platform::Harness h;
    platform::LogCapture log;
    auto& sdk = platform::AdMediation::Use(std::make_unique<platform::FakeAdMediation>());
    platform::Screen::SetSize(540, 960);
    h.engine().RegisterScene(2, "Level", [](platform::Scene&) {});
    LevelBonusFrame::Register();
    platform::Scene& scene = h.scene();
    scene.Create("DataManager")->AddComponent<DataManager>();
    scene.Create("SceneLoader")->AddComponent<SceneLoader>();
    scene.Create("GameAds")->AddComponent<GameAds>();
    auto* frames = ScreenKit::AddCanvas(scene, "Canvas", 0)->AddComponent<FrameManager>();
    ASSERT_TRUE(frames->AddFrameTemplate(LevelBonusFrame::TEMPLATE_NAME));
    h.RunFrames(3);
    // A starting value to recognise later: it must survive the failed video and be replaced by
    // LevelBonus after the watched one.
    GamePlayManager::levelPending = 4;
    LevelBonusFrame* frame = frames->Push<LevelBonusFrame>();
    ASSERT_NE(frame, nullptr);
    h.RunFor(0.5);
    shots::Shoot("towerkin_bonus_shots", "level_bonus_offer.png");

    sdk.SetReady(AdFormat::Rewarded, true);
    sdk.ScriptShows(AdFormat::Rewarded, {FakeAdEvent::DisplayFailed});
    frame->OnPlay();
    // Two seconds give a wrongly started scene load time to show up before the checks.
    h.RunFor(2);
    EXPECT_EQ(GamePlayManager::levelPending, 4);
    EXPECT_NE(h.engine().ActiveScene().buildIndex(), 2);
    EXPECT_TRUE(frame->gameObject()->activeSelf());

    sdk.SetReady(AdFormat::Rewarded, true);
    sdk.ScriptShows(AdFormat::Rewarded,
                    {FakeAdEvent::Displayed, FakeAdEvent::RewardReceived, FakeAdEvent::Hidden},
                    0.2);
    frame->OnPlay();
    frame->OnPlay();  // a second press while the video shows asks for nothing more
    ASSERT_TRUE(h.RunUntil([&] { return h.engine().ActiveScene().buildIndex() == 2; }, 5));
    EXPECT_EQ(GamePlayManager::levelPending, GamePlayManager::LevelBonus);
    // One failed show and one watched show; a third would mean the repeated press had asked for
    // its own video.
    EXPECT_EQ(sdk.shows.size(), 2u);
}

}  // namespace
