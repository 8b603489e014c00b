// The local house-ad network on the harness's fixed steps: fill delay and rate, the
// interstitial's 2 s "X", the rewarded ad's 5 s watch, the banner strip, and refusals.
#include <gtest/gtest.h>

#include <memory>

#include "AdEventRecorder.h"
#include "platform/core/Harness.h"
#include "platform/sdk/HeadlessHouseAdView.h"
#include "platform/sdk/HouseAdPlayer.h"
#include "platform/sdk/LocalAdMediation.h"

using namespace platform;
using sdktest::AdEventRecorder;

namespace {

// Three different ids, so an ad of one unit cannot pass for an ad of another.
const std::string kInter = "00000000000000a1";
const std::string kRewarded = "00000000000000b2";
const std::string kBanner = "00000000000000c3";

// A view a player could press: ads wait for the "X".
class PressableView : public HeadlessHouseAdView {
public:
    // Makes the player wait for PressClose instead of closing the ad itself when its time is up.
    bool IsInteractive() const override { return true; }
};

// Time moves only when a test runs the harness, so delays of seconds can be checked on both sides
// of their limit without real waiting.
class LocalAdMediationTest : public ::testing::Test {
protected:
    LocalAdMediation& Start(LocalAdOptions options = Quick()) {
        // A test may call Start again. The old mediation is replaced before its recorder goes,
        // because its callbacks point into that recorder.
        auto& installed = AdMediation::Use(std::make_unique<LocalAdMediation>(options));
        ads = &installed;
        recorder = std::make_unique<AdEventRecorder>(installed);
        installed.SetSdkKey("key");
        installed.InitializeSdk();
        // Lets the initialisation finish, so callers can load at once. The recorded list therefore
        // begins with "sdk.initialized".
        h.RunFrames(1);
        return installed;
    }
    static LocalAdOptions Quick() {
        LocalAdOptions options;
        options.fillDelaySeconds = 0.5;
        return options;
    }
    HeadlessHouseAdView& View() {
        // Holds for the headless view and classes derived from it, such as PressableView; another
        // kind of view would break the cast.
        return static_cast<HeadlessHouseAdView&>(HouseAdPlayer::Current().View());
    }
    // Seconds from the first event of `from` to the first of `to`.
    double Between(const std::string& from, const std::string& to) {
        auto* a = recorder->Find(from);
        auto* b = recorder->Find(to);
        // A missing event gives -1, which is far from the 2 and 5 s the tests expect and so fails
        // them.
        if (!a || !b) return -1;
        return b->time - a->time;
    }

    Harness h;
    LocalAdMediation* ads = nullptr;
    std::unique_ptr<AdEventRecorder> recorder;
};

TEST_F(LocalAdMediationTest, InitialisesOnTheNextFrameAndFillsAfterTheDelay) {
    // Built by hand because Start already runs the frame whose before and after are checked here.
    auto& local = AdMediation::Use(std::make_unique<LocalAdMediation>(Quick()));
    AdEventRecorder events(local);
    local.SetSdkKey("key");
    local.InitializeSdk();
    EXPECT_FALSE(local.IsInitialized());
    EXPECT_TRUE(events.events.empty()) << "answered inside the call";
    h.RunFrames(1);
    EXPECT_TRUE(local.IsInitialized());
    EXPECT_EQ(events.Names(), std::vector<std::string>{"sdk.initialized"});

    local.LoadInterstitial(kInter);
    double asked = Time::realtimeAsDouble();
    // The first check falls at 0.45 s, before the 0.5 s delay ends, and the second at 0.55 s,
    // after it.
    h.RunFor(0.45);
    EXPECT_FALSE(local.IsInterstitialReady(kInter));
    h.RunFor(0.1);
    ASSERT_TRUE(local.IsInterstitialReady(kInter));
    const auto* loaded = events.Find("inter.loaded");
    ASSERT_NE(loaded, nullptr);
    // The fill can only land on a harness step, so the time may be off by a step or so.
    EXPECT_NEAR(loaded->time - asked, 0.5, 1.5 * Harness::kStep);
    EXPECT_EQ(loaded->info.adUnitIdentifier, kInter);
    EXPECT_EQ(loaded->info.adFormat, "INTER");
    EXPECT_EQ(loaded->info.networkName, "HouseAds");
    EXPECT_FALSE(local.IsRewardedAdReady(kInter)) << "ready only as the format it was loaded as";
}

TEST_F(LocalAdMediationTest, TheFillRateSpreadsFillsEvenly) {
    struct Case {
        double rate;
        std::vector<bool> fills;
    };
    // Fills follow a fixed pattern and not chance: at a rate of 0.5 the first load fills, the next
    // does not, and so on. That lets the test name each result.
    for (const Case& c :
         {Case{0, {false, false, false, false}}, Case{0.5, {true, false, true, false}},
          Case{1, {true, true, true, true}}}) {
        SCOPED_TRACE(c.rate);
        LocalAdOptions options = Quick();
        options.fillRate = c.rate;
        auto& local = Start(options);
        std::vector<bool> got;
        for (size_t i = 0; i < c.fills.size(); ++i) {
            // Find returns the first match, so failures of earlier rounds must go before this one
            // is checked.
            recorder->events.clear();
            local.LoadRewardedAd(kRewarded);
            h.RunFor(0.6);
            got.push_back(local.IsRewardedAdReady(kRewarded));
            if (!got.back()) {
                const auto* failed = recorder->Find("rewarded.loadFailed");
                ASSERT_NE(failed, nullptr);
                EXPECT_EQ(failed->error.code, AdErrorCode::NoFill);
                EXPECT_EQ(ToString(failed->error.code), "NoFill");
            }
            // Use the ad up so the next load asks again.
            if (got.back()) {
                local.ShowRewardedAd(kRewarded, "test");
                // Outlasts the 5 s of a rewarded ad, so the screen is free again before the next
                // round.
                h.RunFor(5.1);
            }
        }
        EXPECT_EQ(got, c.fills);
    }
}

TEST_F(LocalAdMediationTest, AnInterstitialClosesWithItsXAfterTwoSeconds) {
    auto& local = Start();
    local.LoadInterstitial(kInter);
    h.RunFor(0.6);
    local.ShowInterstitial(kInter, "EndGame");
    EXPECT_TRUE(View().fullScreenOpen);
    EXPECT_EQ(View().screen.kind, HouseAdKind::Interstitial);
    EXPECT_EQ(View().screen.placement, "EndGame");
    // At 1.9 s the ad still counts down; 0.15 s more takes it to 2.05 s, past the limit. The
    // headless view has nobody to press the "X", so the ad closes itself.
    h.RunFor(1.9);
    EXPECT_FALSE(View().screen.closable);
    EXPECT_GT(View().screen.secondsLeft, 0);
    EXPECT_EQ(recorder->Count("inter.hidden"), 0);
    h.RunFor(0.15);
    EXPECT_FALSE(View().fullScreenOpen);
    // Revenue is reported when the ad is displayed and does not wait for the close.
    EXPECT_EQ(recorder->Names(),
              (std::vector<std::string>{"sdk.initialized", "inter.loaded", "inter.displayed",
                                        "inter.revenue", "inter.hidden"}));
    // Both ends of the span land on steps, so the tolerance is wider than for a single event.
    EXPECT_NEAR(Between("inter.displayed", "inter.hidden"), 2.0, 2.5 * Harness::kStep);
    const auto* revenue = recorder->Find("inter.revenue");
    // The placement given to the show call comes back with the revenue.
    EXPECT_EQ(revenue->info.placement, "EndGame");
    EXPECT_GT(revenue->info.revenue, 0);
    EXPECT_FALSE(local.IsInterstitialReady(kInter)) << "a shown ad must be loaded again";
}

TEST_F(LocalAdMediationTest, ARewardedAdPaysOnlyWhenWatchedForFiveSeconds) {
    auto& local = Start();
    local.LoadRewardedAd(kRewarded);
    h.RunFor(0.6);
    local.ShowRewardedAd(kRewarded, "Shop");
    // 4.9 s is just short of the reward, and the following 0.2 s ends at 5.1 s.
    h.RunFor(4.9);
    EXPECT_EQ(recorder->Count("rewarded.reward"), 0);
    EXPECT_TRUE(View().fullScreenOpen);
    h.RunFor(0.2);
    EXPECT_EQ(recorder->Count("rewarded.reward"), 1);
    EXPECT_EQ(recorder->Count("rewarded.hidden"), 1);
    EXPECT_NEAR(Between("rewarded.displayed", "rewarded.reward"), 5.0, 2.5 * Harness::kStep);
    std::vector<std::string> names = recorder->Names();
    // Looks at the last two names only: the reward has to come before the close, so that a game
    // hears of it while the ad still counts as open.
    EXPECT_EQ(std::vector<std::string>(names.end() - 2, names.end()),
              (std::vector<std::string>{"rewarded.reward", "rewarded.hidden"}));
}

TEST_F(LocalAdMediationTest, APlayerClosesWithTheXAndLosesAnUnfinishedReward) {
    // Installed before an ad opens, so both ads below run with a view that waits for presses.
    HouseAdPlayer::Current().UseView(std::make_unique<PressableView>());
    auto& local = Start();
    auto& player = HouseAdPlayer::Current();

    local.LoadInterstitial(kInter);
    h.RunFor(0.6);
    local.ShowInterstitial(kInter, "Replay");
    h.RunFor(1.0);
    // One second in, the press is ignored. The press on the ad itself counts as a click but does
    // not close it.
    player.PressClose();  // no "X" yet
    player.PressAd();
    // Brings the ad to 2.5 s, past the point where the headless view would have closed it.
    h.RunFor(1.5);
    EXPECT_TRUE(player.IsShowing()) << "a pressable ad waits for the player";
    player.PressClose();
    EXPECT_FALSE(player.IsShowing());
    EXPECT_EQ(recorder->Count("inter.clicked"), 1);
    EXPECT_EQ(recorder->Count("inter.hidden"), 1);

    local.LoadRewardedAd(kRewarded);
    h.RunFor(0.6);
    local.ShowRewardedAd(kRewarded, "Shop");
    h.RunFor(3);
    player.PressClose();  // a rewarded ad may be left at once, without its reward
    // Three seconds watched and three more make six, past the 5 s mark, so a reward still
    // scheduled from the closed ad would show up here.
    h.RunFor(3);
    EXPECT_EQ(recorder->Count("rewarded.hidden"), 1);
    EXPECT_EQ(recorder->Count("rewarded.reward"), 0);
}

TEST_F(LocalAdMediationTest, ShowsThatCannotHappenFailOnTheNextFrame) {
    auto& local = Start();
    local.ShowInterstitial(kInter, "nothing loaded");
    // The refusal waits for the next frame, as other answers do, so a caller is not called back
    // while still inside its own show call.
    EXPECT_EQ(recorder->Count("inter.displayFailed"), 0) << "answered inside the call";
    h.RunFrames(1);
    ASSERT_EQ(recorder->Count("inter.displayFailed"), 1);
    EXPECT_EQ(recorder->Find("inter.displayFailed")->error.code, AdErrorCode::FullscreenAdNotReady);

    local.LoadInterstitial(kInter);
    // Loads of two formats run side by side, and both are filled after the same 0.6 s.
    local.LoadRewardedAd(kRewarded);
    h.RunFor(0.6);
    local.ShowInterstitial(kInter, "first");
    local.ShowRewardedAd(kRewarded, "second");  // one full-screen ad at a time
    h.RunFrames(1);
    ASSERT_EQ(recorder->Count("rewarded.displayFailed"), 1);
    EXPECT_EQ(recorder->Find("rewarded.displayFailed")->error.code,
              AdErrorCode::FullscreenAdAlreadyShowing);
    // A refusal does not use the ad up, so the game can show it later without another load.
    EXPECT_TRUE(local.IsRewardedAdReady(kRewarded)) << "the refused ad stays loaded";

    // Loading before the SDK is initialised fails rather than hanging.
    auto& fresh = AdMediation::Use(std::make_unique<LocalAdMediation>(Quick()));
    // The fixture's recorder listens to the mediation just replaced, so the new one needs its own.
    // It is left without a key or initialisation on purpose.
    AdEventRecorder early(fresh);
    fresh.LoadInterstitial(kInter);
    h.RunFrames(1);
    ASSERT_EQ(early.Count("inter.loadFailed"), 1);
    // The failure has the code Unspecified and not NoFill, which sets it apart from a network that
    // had no ad.
    EXPECT_EQ(early.Find("inter.loadFailed")->error.code, AdErrorCode::Unspecified);
}

TEST_F(LocalAdMediationTest, TheBannerIsAStripShownAndHiddenOnRequest) {
    auto& local = Start();
    local.CreateBanner(kBanner, BannerPosition::BottomCenter);
    local.SetBannerBackgroundColor(kBanner, Color(0, 0, 0, 0));
    // Creating the banner starts its load, so no load call is needed.
    h.RunFor(0.6);
    EXPECT_EQ(recorder->Count("banner.loaded"), 1);
    EXPECT_FALSE(View().bannerVisible) << "hidden until asked";

    local.ShowBanner(kBanner);
    // Showing and hiding take effect inside the call; no frame has to run first.
    EXPECT_TRUE(View().bannerVisible);
    EXPECT_EQ(View().bannerBackground, Color(0, 0, 0, 0));
    local.HideBanner(kBanner);
    EXPECT_FALSE(View().bannerVisible);
    // The banner is shown a second time, yet the revenue count stays at 1 because no new ad was
    // loaded in between.
    local.ShowBanner(kBanner);
    h.RunFrames(1);
    EXPECT_EQ(recorder->Count("banner.revenue"), 1) << "one impression per load";
    // The click is heard at once, without a frame in between.
    HouseAdPlayer::Current().PressBanner();
    EXPECT_EQ(recorder->Count("banner.clicked"), 1);
}

TEST_F(LocalAdMediationTest, ABannerWithoutFillAsksAgainLater) {
    LocalAdOptions options = Quick();
    options.fillRate = 0;
    auto& local = Start(options);
    local.CreateBanner(kBanner, BannerPosition::BottomCenter);
    // Asked for before the load has answered. With a fill rate of 0 there is no ad to put up, so
    // the strip stays hidden despite the request.
    local.ShowBanner(kBanner);
    h.RunFor(0.6);
    EXPECT_EQ(recorder->Count("banner.loadFailed"), 1);
    EXPECT_FALSE(View().bannerVisible);
    // The test makes no further call: the second failure shows that the banner has asked again by
    // itself. The wait is read from the options, so it follows a changed default.
    h.RunFor(options.bannerRetrySeconds);
    EXPECT_EQ(recorder->Count("banner.loadFailed"), 2);
}

}  // namespace
