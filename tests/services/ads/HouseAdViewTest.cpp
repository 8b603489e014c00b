// The drawn house ads of the local network, over a screen of the game: pictures of the
// interstitial before and after its "X" appears, of the rewarded ad on its way to the reward
// and of the banner strip, written as PNG files (to $TOWERKIN_SHOTS when set, else to a
// temporary folder), with checks on what is in them, and the "X" pressed by the pointer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <fmt/format.h>

#include "platform/core/Harness.h"
#include "platform/input/InputDriver.h"
#include "platform/render/Fonts.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/screen/Canvas.h"
#include "platform/screen/Image.h"
#include "platform/screen/RectTransform.h"
#include "platform/screen/Text.h"
#include "platform/sdk/HouseAdPlayer.h"
#include "platform/sdk/LocalAdMediation.h"
#include "platform/system/Log.h"
#include "services/ads/GameAds.h"
#include "services/ads/HouseAdCanvasView.h"
#include "support/Shots.h"

using namespace platform;

namespace {

// These colours are what the pictures are searched for. Sky pixels tell whether the level shows
// through, the shade tells that the ad's backdrop covers it, and the banner face tells where the
// strip is.
const Color kSky = Color::FromHex(0x8fd3ff);
const Color kShade = Color::FromHex(0x1b1530);
const Color kBannerFace = Color::FromHex(0xff8a3d);

// Puts a plain level on the screen and runs the local ad network over it with drawn ads. The tests
// ask for ads through GameAds, let harness time pass, then check both the view's objects and the
// captured pixels. Time moves only through the harness, so the waits in the tests decide which
// stage of an ad is seen.
class HouseAdViewTest : public ::testing::Test {
protected:
    HouseAdViewTest() {
        Screen::SetSize(540, 960);
        LocalAdOptions quick;
        // A fill takes 0.2 seconds, so the one second run at the end of this constructor leaves an
        // ad ready before a test asks for one.
        quick.fillDelaySeconds = 0.2;
        AdMediation::Use(std::make_unique<LocalAdMediation>(quick));
        BuildLevelScreen();
        GameAds::DrawHouseAds(true);
        // The cast gives null if the current view is of another class, which is why the first test
        // asserts it before use.
        view = dynamic_cast<HouseAdCanvasView*>(&HouseAdPlayer::Current().View());
        ads = h.scene().Create("GameAds")->AddComponent<GameAds>();
        h.RunFor(1);
    }

    // A stand-in for a level: sky, two towers and the level label.
    void BuildLevelScreen() {
        Object* root = h.scene().Create("LevelCanvas");
        root->AddComponent<Canvas>();
        // Anchors are fractions of the parent, and a zero size delta makes the box fill exactly
        // the span between them. Ground, with anchors up to 0.15, takes the lowest 144 of 960
        // pixels.
        auto box = [&](const char* name, Vector2 min, Vector2 max, Color color) {
            Object* o = root->CreateChild(name);
            RectTransform* rt = RectTransform::Of(o);
            rt->SetAnchors(min, max);
            rt->SetSizeDelta({0, 0});
            o->AddComponent<Image>()->color = color;
            return o;
        };
        box("Sky", {0, 0}, {1, 1}, kSky);
        box("Ground", {0, 0}, {1, 0.15f}, Color::FromHex(0x6bbf59));
        box("HeroTower", {0.1f, 0.15f}, {0.35f, 0.45f}, Color::FromHex(0xb07b4f));
        box("EnemyTower", {0.6f, 0.15f}, {0.9f, 0.7f}, Color::FromHex(0x8c6a8f));
        // The box itself is clear, so only the text shows.
        Text* label =
            box("Level", {0.2f, 0.85f}, {0.8f, 0.95f}, Color::Clear())->AddComponent<Text>();
        label->SetText("Level 5");
        label->fontSize = 90;
        label->alignment = TextAlign::MiddleCenter;
    }

    FrameCapture Shoot(const std::string& name) { return shots::Shoot("towerkin_ad_shots", name); }
    // Counts the pixels close to a colour over the full width, in rows y0 up to but not including
    // y1. Row 0 is at the bottom of the screen, as the banner test relies on.
    static int CountNear(const FrameCapture& shot, int y0, int y1, Color c) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < shot.width(); ++x)
                n += shot.IsNear(x, y, c, 0.1f);
        return n;
    }
    void Tap(Object* target) {
        // The layout is brought up to date first, or the centre could come from an old rectangle,
        // for example after a change of screen size. Press and release go in at the same point,
        // and the frames after them let the click arrive.
        Canvas::ForceUpdateCanvases();
        Vector2 at = target->GetComponent<RectTransform>()->ScreenRect().center();
        InputDriver::Get().Press(at);
        InputDriver::Get().Release(at);
        h.RunFrames(3);
    }

    // Declared before the harness, so it captures from before the harness starts until after it is
    // gone.
    LogCapture log;
    Harness h;
    // Neither pointer owns its object: the view is reached through the current HouseAdPlayer and
    // the component belongs to an object in the scene.
    HouseAdCanvasView* view = nullptr;
    GameAds* ads = nullptr;
};

TEST_F(HouseAdViewTest, TheInterstitialCoversTheScreenAndClosesWithItsXAfterTwoSeconds) {
    ASSERT_NE(view, nullptr);
    int completed = 0;
    ASSERT_TRUE(ads->ShowInterstitial("Next_Level", [&] { ++completed; }));
    // At 1.1 seconds 0.9 of the two seconds are left, which the label rounds up to "Close in 1".
    // The extra tenth keeps the check off the exact second, and the next run ends at 2.1, just
    // past the limit.
    h.RunFor(1.1);
    FrameCapture early = Shoot("house_ad_interstitial.png");
    EXPECT_TRUE(early.IsNear(10, 10, kShade, 0.08f)) << "the level is covered";
    EXPECT_EQ(CountNear(early, 0, 960, kSky), 0);
    EXPECT_FALSE(view->CloseButton()->activeInHierarchy()) << "no X in the first two seconds";
    EXPECT_EQ(view->CountdownLabel()->text(), "Close in 1");

    h.RunFor(1);
    FrameCapture closable = Shoot("house_ad_closable.png");
    ASSERT_TRUE(view->CloseButton()->activeInHierarchy());
    EXPECT_EQ(completed, 0) << "a player is there: it waits for the X";
    Vector2 x = view->CloseButton()->GetComponent<RectTransform>()->ScreenRect().center();
    // Sampled 25 pixels left of the centre, to hit the button's face and not the letter in its
    // middle.
    EXPECT_TRUE(closable.IsNear(static_cast<int>(x.x) - 25, static_cast<int>(x.y),
                                Color::FromHex(0xfff1d6), 0.1f))
        << "the X button is drawn";

    Tap(view->CloseButton());
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(view->FullScreenPanel()->activeInHierarchy());
    // A new capture is needed here, since the earlier pictures were taken with the ad open.
    EXPECT_GT(CountNear(RenderSystem::Get().Capture(), 0, 960, kSky), 1000) << "the level again";
}

TEST_F(HouseAdViewTest, TheFullScreenAdIsWholeOnEveryWindowShape) {
    struct Case {
        int width, height;
        float bannerPixels;  // 150 units of the reference that shows whole
    };
    // The banner height is 150 times the smaller of width / 1080 and height / 1920. For 768x1024
    // these are 0.711 and 0.533, so 80 pixels; for 540x1170 the width decides with 0.5, so 75; for
    // 1280x720 the height gives 0.375, so 56.25.
    for (Case c :
         {Case{540, 960, 75}, Case{540, 1170, 75}, Case{768, 1024, 80}, Case{1280, 720, 56.25f}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        Screen::SetSize(c.width, c.height);
        // The completion callback may be null.
        ASSERT_TRUE(ads->ShowInterstitial("Next_Level", nullptr));
        h.RunFor(2.1);
        ASSERT_TRUE(view->CloseButton()->activeInHierarchy());
        Canvas::ForceUpdateCanvases();
        const Rect screen(0, 0, static_cast<float>(c.width), static_cast<float>(c.height));
        Transform& panel = view->FullScreenPanel()->transform();
        for (const char* part : {"Title", "Card", "Countdown", "Close"}) {
            SCOPED_TRACE(part);
            Transform* t = panel.Find(part);
            ASSERT_NE(t, nullptr);
            // Each part must lie wholly inside the window, edges included. This catches a layout
            // that fits the tall shapes and runs off the wide one.
            Rect r = t->gameObject()->GetComponent<RectTransform>()->ScreenRect();
            EXPECT_GE(r.xMin(), screen.xMin());
            EXPECT_LE(r.xMax(), screen.xMax());
            EXPECT_GE(r.yMin(), screen.yMin());
            EXPECT_LE(r.yMax(), screen.yMax());
        }
        FrameCapture shot = Shoot(fmt::format("house_ad_{}x{}.png", c.width, c.height));
        EXPECT_EQ(CountNear(shot, 0, c.height, kSky), 0) << "the level is covered";
        // Each round closes its ad and hides its banner, so the next shape starts from the bare
        // level.
        Tap(view->CloseButton());
        EXPECT_FALSE(view->FullScreenPanel()->activeInHierarchy());
        ads->ShowBanner(true);
        h.RunFrames(2);
        EXPECT_FLOAT_EQ(ads->GetBannerHeight(), c.bannerPixels);
        ads->ShowBanner(false);
        h.RunFor(1);  // the next interstitial has loaded
    }
}

TEST_F(HouseAdViewTest, TheRewardedAdPaysOnlyAfterTheFullWatch) {
    // A list and not a flag, so that a second call of the callback would show as an extra entry.
    std::vector<bool> results;
    ads->ShowRewarded([&](bool earned) { results.push_back(earned); }, std::nullopt, "Shop");
    // The times fit a watch of five seconds: after 2.5 the remaining 2.5 are shown rounded up as
    // 3, and three more seconds pass the end.
    h.RunFor(2.5);
    Shoot("house_ad_rewarded.png");
    EXPECT_EQ(view->CountdownLabel()->text(), "Reward in 3");
    h.RunFor(3);
    EXPECT_EQ(view->CountdownLabel()->text(), "Reward earned!");
    Tap(view->CloseButton());
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(HouseAdViewTest, TheBannerIsAStripAlongTheBottom) {
    EXPECT_EQ(ads->GetBannerHeight(), 0);
    ads->ShowBanner(true);
    h.RunFor(0.5);
    FrameCapture shot = Shoot("house_ad_banner.png");
    EXPECT_FLOAT_EQ(ads->GetBannerHeight(), 75) << "150 of 1920 units on a 960-pixel screen";
    // Rows 10 to 64 stay clear of the strip's edges at 0 and 75. They hold 540 * 55 = 29700
    // pixels, and more than half must be the face colour, which leaves room for what is drawn on
    // it.
    EXPECT_GT(CountNear(shot, 10, 65, kBannerFace), 540 * 55 / 2) << "the strip's face";
    // Starts five rows above the strip's top edge at 75, so a softened edge does not count.
    EXPECT_EQ(CountNear(shot, 80, 960, kBannerFace), 0) << "nothing of it above the strip";
    EXPECT_GT(CountNear(shot, 300, 960, kSky), 1000) << "the level shows above it";

    ads->ShowBanner(false);
    h.RunFrames(1);
    EXPECT_EQ(ads->GetBannerHeight(), 0);
    // The height alone could drop to 0 with the strip still drawn, so the picture is checked too.
    EXPECT_EQ(CountNear(RenderSystem::Get().Capture(), 0, 75, kBannerFace), 0);
}

}  // namespace
