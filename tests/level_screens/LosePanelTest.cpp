// The defeat screen over a real level: the countdown home without an ad, replay revealed after
// 3 s, and each way out (home, skip paid by a video, replay after an interstitial) taken once.

#include <gtest/gtest.h>

#include <memory>

#include "level/LevelFixture.h"
#include "level/LevelServices.h"
#include "level_screens/LosePanel.h"
#include "platform/render/Screen.h"
#include "platform/screen/RectTransform.h"
#include "platform/sdk/FakeAdMediation.h"
#include "services/ads/GameAds.h"
#include "services/startup/SceneLoader.h"
#include "support/Shots.h"
#include "ui/frames/FrameManager.h"
#include "ui/kit/Palette.h"
#include "ui/kit/ScreenKit.h"

namespace {

using platform::AdFormat;
using platform::FakeAdEvent;

// Puts a defeat screen over level 3 in play and lets each test leave it by one of its ways out, or
// by none. SetUp registers the frame and the Home scene, adds the services and starts the level
// before it pushes the panel, so the countdown is fresh when a test begins. Results are read from
// the active scene's build index, the saved level and the shows recorded by the scripted SDK,
// which the tests share through the fixture.
class LoseTest : public ::testing::Test {
protected:
    // The scripted ad SDK goes into the level scene's engine, so it is made after it.
    LoseTest() : sdk(platform::AdMediation::Use(std::make_unique<platform::FakeAdMediation>())) {}

    void SetUp() override {
        platform::Screen::SetSize(540, 960);
        LosePanel::Register();
        platform::Engine& engine = level.harness.engine();
        engine.RegisterScene(1, "Home", [](platform::Scene&) {});
        platform::Scene& scene = level.harness.scene();
        platform::Object* canvas = ScreenKit::AddCanvas(scene, "Canvas", 0);
        frames = canvas->AddComponent<FrameManager>();
        ASSERT_TRUE(frames->AddFrameTemplate(LosePanel::TEMPLATE_NAME));
        platform::Object* loader = scene.Create("SceneLoader");
        loader->AddComponent<SceneLoader>();
        // Going home replaces the scene this object was made in, so the loader has to outlive it.
        platform::Object::DontDestroyOnLoad(loader);
        scene.Create("GameAds")->AddComponent<GameAds>();
        // Levels count from 0, so level 3 is the one the panel titles "Level 4".
        level.Play(3);
        panel = frames->Push<LosePanel>();
    }

    // A missing component counts as hidden, and so does one whose parent is inactive.
    bool Shown(platform::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    int HomeScene() { return level.harness.engine().ActiveScene().buildIndex(); }
    // The SDK records shows of every format in one list, so rewarded videos have to be left out of
    // this count.
    int Interstitials() {
        int n = 0;
        for (const auto& call : sdk.shows)
            n += call.format == AdFormat::Interstitial;
        return n;
    }

    // Members are initialised in the order they are declared, so this must stay above sdk: the
    // constructor installs the SDK into the engine that level creates.
    LevelScene level;
    platform::FakeAdMediation& sdk;
    FrameManager* frames = nullptr;
    LosePanel* panel = nullptr;
};

TEST_F(LoseTest, WithoutInputTheCountdownGoesHomeAfterTenSecondsWithoutAnAd) {
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->txtLevel.Get(panel)->text(), "Level 4");
    EXPECT_FALSE(Shown(panel->btnReplay.Get(panel)));
    // The checks at 2.9 s and 3.1 s stand on both sides of the 3 s reveal.
    level.harness.RunFor(2.9);
    EXPECT_FALSE(Shown(panel->btnReplay.Get(panel)));
    level.harness.RunFor(0.2);
    EXPECT_TRUE(Shown(panel->btnReplay.Get(panel)));
    // 2.9 + 0.2 + 1.9 = 5.0 s of a ten-second countdown, hence a fill of 0.5.
    level.harness.RunFor(1.9);  // 5 s in: the ring is half empty
    EXPECT_NEAR(panel->fillImage.Get(panel)->fillAmount, 0.5f, 0.02f);
    EXPECT_NE(HomeScene(), 1);
    ASSERT_TRUE(level.harness.RunUntil([&] { return HomeScene() == 1; }, 7));
    EXPECT_EQ(sdk.shows.size(), 0u);
}

TEST_F(LoseTest, ASkipIsPaidByAVideoAndAFailedOneChangesNothing) {
    level.harness.RunFrames(3);  // the ad manager has made its first loads
    int saved = LevelServices::Player()->Level;
    sdk.SetReady(AdFormat::Rewarded, true);
    sdk.ScriptShows(AdFormat::Rewarded, {FakeAdEvent::DisplayFailed});
    panel->OnSkip();
    level.harness.RunFor(1);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_EQ(LevelServices::Player()->Level, saved);
    // One second and three frames have run since the panel opened, so a running countdown has lost
    // more than 1.
    EXPECT_LT(panel->timeFill, LosePanel::TIME_COUNT_DOWN - 1) << "the countdown goes on";

    sdk.SetReady(AdFormat::Rewarded, true);
    sdk.ScriptShows(AdFormat::Rewarded,
                    {FakeAdEvent::Displayed, FakeAdEvent::RewardReceived, FakeAdEvent::Hidden});
    panel->OnSkip();
    level.harness.RunFor(1);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_EQ(LevelServices::Player()->Level, saved + 1) << "the lost level counts as passed";
    // Ten seconds would use up even a full countdown, so one still running would have reached
    // Home.
    level.harness.RunFor(10);
    EXPECT_NE(HomeScene(), 1) << "no countdown after leaving";
}

TEST_F(LoseTest, HomeAndReplayEachLeaveOnceAfterTheirInterstitial) {
    panel->OnReplay();
    panel->OnHome();  // already leaving: ignored
    level.harness.RunFor(1);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_EQ(Interstitials(), 1);
    ASSERT_FALSE(sdk.shows.empty());
    EXPECT_EQ(sdk.shows[0].placement, "Replay");
    // Longer than the whole countdown, so this rules out both a late effect of the ignored OnHome
    // and a timer left running.
    level.harness.RunFor(11);
    EXPECT_NE(HomeScene(), 1);

    // Pushing the panel again lets it leave once more, and the interstitial count carries on from
    // 1 to 2.
    panel = frames->Push<LosePanel>();
    panel->OnHome();
    ASSERT_TRUE(level.harness.RunUntil([&] { return HomeScene() == 1; }, 3));
    EXPECT_EQ(Interstitials(), 2);
}

TEST_F(LoseTest, TheScreenMidCountdownIsPictured) {
    // Past the 3 s reveal and well before the countdown ends at 10 s.
    level.harness.RunFor(4);
    platform::FrameCapture shot = shots::Shoot("towerkin_lose_shots", "lose_mid_countdown.png");
    // Replay is on offer by now, beside Home.
    platform::Vector2 replay =
        platform::RectTransform::Of(panel->btnReplay.Get(panel)->gameObject())
            ->ScreenRect()
            .center();
    EXPECT_TRUE(shot.IsNear(static_cast<int>(replay.x) - 60, static_cast<int>(replay.y),
                            platform::Color::FromHex(Palette::BLUE), 0.1f));
}

}  // namespace
