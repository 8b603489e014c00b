// AppOpenAdManager with the scripted app-open SDK: start-up and its log lines, the three tiers,
// the first-open show, the four-hour validity, the return to the foreground with its two
// one-second guards and the "Pause Game" fallback.
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "platform/sdk/Settings.h"

using platform::AdFormat;
using platform::FakeAppOpenLoad;

namespace {

class AppOpenAdManagerTest : public AdsFixture {
protected:
    // Builds the expected ids from the settings: Tiers({1, 2}) reads "appOpen.tier1" and
    // "appOpen.tier2", so the order of the list is the order in which loads are expected.
    static std::vector<std::string> Tiers(std::initializer_list<int> tiers) {
        std::vector<std::string> ids;
        for (int t : tiers)
            ids.push_back(platform::Settings::Get("appOpen.tier" + std::to_string(t)));
        return ids;
    }
    // Leaves and re-enters the foreground without a frame in between, then runs three frames for
    // the manager to react. Tests that measure time must count those frames as part of the wait.
    void Resume() {
        h.engine().SendApplicationPause(true);
        h.engine().SendApplicationPause(false);
        h.RunFrames(3);
    }
};

// The fixture leaves ConfigOpenApp on and showFirstOpen false, so the first fill is shown without
// any request. Its close starts a second load, and that ad has to stay unused although more frames
// run.
TEST_F(AppOpenAdManagerTest, StartsReportsItsAdaptersAndShowsTheFirstAdOnce) {
    // Set before the manager is created, because the adapter states are reported while it
    // initialises.
    appOpen.adapterStatus["SlowAdapter"] = platform::AdapterStatus{false, "Timeout"};
    CreateAppOpen();
    h.RunFrames(5);
    EXPECT_TRUE(appOpenManager->IsInitialized());
    EXPECT_TRUE(log.Contains("[AppOpenAd] MobileAds Initialized"));
    EXPECT_TRUE(log.Contains("[AppOpenAd] MobileAds FakeAdapter adapter initialized"));
    // Looks through the lines by hand because the level matters too: the same text logged as plain
    // information must not pass.
    bool warned = false;
    for (const auto& line : log.lines())
        warned |= line.level == platform::LogLevel::Warning &&
                  line.text == "[AppOpenAd] MobileAds SlowAdapter adapter no initialize";
    EXPECT_TRUE(warned);
    EXPECT_TRUE(log.Contains("Start request Open App Ads Tier 1"));
    EXPECT_EQ(appOpen.showCalls, 1) << "the first ad of the run shows at once";
    for (const char* line :
         {"[AppOpenAd] Displayed app open ad", "[AppOpenAd] Recorded ad impression",
          "[AppOpenAd] Received paid event. (currency: USD, value: 2500",
          "[AppOpenAd] Closed app open ad"})
        EXPECT_TRUE(log.Contains(line)) << line;
    EXPECT_EQ(appOpen.loadedUnitIds.size(), 2u) << "loads again after the close";
    EXPECT_TRUE(appOpenManager->IsAdAvailable());
    EXPECT_EQ(appOpen.showCalls, 1) << "the reloaded ad waits for the foreground";
    EXPECT_EQ(appOpen.loadedUnitIds[0].size(), 38u);
}

// One manager goes through all the cases, so each pass also proves that the previous one left the
// tier index at 1, whether the walk ended in a fill or in three failures.
TEST_F(AppOpenAdManagerTest, LoadsWalkTheThreeTiersAndStartOverAtTheFirst) {
    struct Case {
        std::vector<FakeAppOpenLoad> script;
        std::vector<std::string> tried;
        int shows;
    };
    // In the second case tier 1 fails and tier 2 fills: the ad shows and closes, and the reload
    // adds a third id. Dropping that id leaves tiers 1 and 2. In the first case nothing shows, so
    // there is no reload to drop.
    const std::vector<Case> cases = {
        {{FakeAppOpenLoad::Fails(), FakeAppOpenLoad::Fails(), FakeAppOpenLoad::Fails()},
         Tiers({1, 2, 3}),
         0},
        {{FakeAppOpenLoad::Fails(), FakeAppOpenLoad::Fills()}, Tiers({1, 2}), 1},
        {{FakeAppOpenLoad::Fails(), FakeAppOpenLoad::Fails(), FakeAppOpenLoad::Fills()},
         Tiers({1, 2, 3}),
         1},
    };
    AppOpenAdManager::ConfigOpenApp = true;
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        // Arms the first-open show again. The second case uses it up, and without this the fill of
        // the third case would load but not show.
        AppOpenAdManager::showFirstOpen = false;
        appOpen.ScriptLoads(cases[i].script);
        // The reload stays pending, so it adds exactly one id to the list and cannot fill, fail or
        // move the tier index during the ten frames.
        appOpen.defaultLoad = FakeAppOpenLoad::NeverAnswers();  // after the show, nothing more
        appOpen.loadedUnitIds.clear();
        appOpen.showCalls = 0;
        log.Clear();
        // The first pass gets its load from the manager's own start-up; later passes have to ask
        // for one.
        if (!appOpenManager)
            CreateAppOpen();
        else
            appOpenManager->LoadAOA();
        h.RunFrames(10);
        std::vector<std::string> tried = appOpen.loadedUnitIds;
        if (cases[i].shows) tried.pop_back();  // the reload after the first ad closed
        EXPECT_EQ(tried, cases[i].tried);
        EXPECT_EQ(appOpenManager->TierIndex(), 1);
        EXPECT_EQ(appOpen.showCalls, cases[i].shows);
        EXPECT_TRUE(log.Contains("Failed to load the ad. (reason: No fill.), tier 1"));
    }
    // The log is cleared at the start of each pass, so this reads the last case only, where tiers
    // 1 and 2 both failed.
    EXPECT_TRUE(log.Contains("Failed to load the ad. (reason: No fill.), tier 2"));
}

// With ConfigOpenApp off the loaded ad is not spent at start-up and can grow old. Level 6 keeps
// the early-level rule from withholding the interstitial that is expected at the end.
TEST_F(AppOpenAdManagerTest, AnAdIsGoodForFourHoursThenTheForegroundAsksForAnInterstitial) {
    AppOpenAdManager::ConfigOpenApp = false;
    SetLevel(6);
    CreateAds();
    CreateAppOpen();
    h.RunFor(2);  // past both one-second guards
    ASSERT_TRUE(appOpenManager->IsAdAvailable());

    // 14,340 seconds, one minute under the limit of 14,400, so the two seconds already run do not
    // push the ad over it. Advancing the clock ages the ad without running four hours of frames.
    platform::Clock::Advance(4 * 3600 - 60);
    Resume();
    EXPECT_EQ(appOpen.showCalls, 1);
    EXPECT_EQ(ShowsOf(AdFormat::Interstitial), 0);

    ASSERT_TRUE(appOpenManager->IsAdAvailable()) << "reloaded after the close";
    // 14,460 seconds is a minute past the limit for the ad reloaded after the first show, so it
    // counts as unavailable although it was loaded and never shown.
    platform::Clock::Advance(4 * 3600 + 60);
    EXPECT_FALSE(appOpenManager->IsAdAvailable());
    Resume();
    EXPECT_EQ(appOpen.showCalls, 1);
    EXPECT_EQ(ShowsOf(AdFormat::Interstitial, "Pause Game"), 1);
}

// The wait is counted from the close of the full-screen ad, and each kind has its own guard with
// its own log line. The cases share both managers, so show counts are compared with a baseline
// taken in each pass.
TEST_F(AppOpenAdManagerTest, NoAdReturnsWithinASecondOfAFullScreenAdClosing) {
    struct Case {
        bool rewarded;
        double wait;
        const char* line;  // the guard's line, or null when the app-open ad shows
    };
    const Case cases[] = {{false, 0.5, "[AppOpenAd] Too Close Inter"},
                          {true, 0.5, "[AppOpenAd] Too Close Reward"},
                          {false, 1.5, nullptr},
                          {true, 1.5, nullptr}};
    AppOpenAdManager::ConfigOpenApp = false;
    CreateAds();
    CreateAppOpen();
    h.RunFor(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.rewarded ? "reward" : "inter") << " " << c.wait);
        log.Clear();
        // Makes both kinds ready by hand, so a pass does not depend on the reload after the
        // previous show.
        sdk.SetReady(AdFormat::Interstitial, true);
        sdk.SetReady(AdFormat::Rewarded, true);
        if (c.rewarded)
            ads->ShowRewarded(nullptr, std::nullopt, "Shop");
        else
            ads->ShowInterstitial("Replay", nullptr);
        // Stops on the frame in which the ad is no longer showing, which fixes the moment the
        // guard counts from.
        ASSERT_TRUE(h.RunUntil([&] { return !ads->IsInterShowing() && !ads->IsRewardShowing(); }));
        const int appOpenShows = appOpen.showCalls;
        const int interShows = ShowsOf(AdFormat::Interstitial, "Pause Game");
        // Resume runs three frames itself. Taking them off here makes the whole wait 0.5 or 1.5
        // seconds when the results are checked, clearly on one side of the one-second guard.
        h.RunFor(c.wait - 3 * platform::Harness::kStep);
        Resume();
        if (c.line) {
            EXPECT_TRUE(log.Contains(c.line));
            EXPECT_EQ(appOpen.showCalls, appOpenShows);
            EXPECT_EQ(ShowsOf(AdFormat::Interstitial, "Pause Game"), interShows);
        } else {
            EXPECT_FALSE(log.Contains("Too Close"));
            EXPECT_EQ(appOpen.showCalls, appOpenShows + 1);
        }
        // Gives an app-open ad shown in this pass time to close before the next pass asks for a
        // full-screen ad.
        h.RunFor(1);
    }
}

TEST_F(AppOpenAdManagerTest, NeverShowsOverAnInterstitialAndHoldsTheSoundWhileOnScreen) {
    AppOpenAdManager::ConfigOpenApp = false;
    CreateAds();
    CreateAppOpen();
    h.RunFor(2);
    sdk.ScriptShows(AdFormat::Interstitial, {platform::FakeAdEvent::Hidden}, 0);
    sdk.ScriptShows(AdFormat::Interstitial, {}, 0);  // stays on screen
    ads->ShowInterstitial("Replay", nullptr);
    // No frame has run since the interstitial was requested, so the refusal has to come from state
    // set by the request itself.
    EXPECT_FALSE(appOpenManager->ShowAdIfAvailable());
    Resume();
    EXPECT_EQ(appOpen.showCalls, 0);
    EXPECT_EQ(ShowsOf(AdFormat::Interstitial, "Pause Game"), 0);

    // Sends the close by hand; the two seconds that follow carry the test past the one-second
    // guard, which would otherwise refuse the app-open ad.
    sdk.Emit(AdFormat::Interstitial, platform::FakeAdEvent::Hidden);
    h.RunFor(2);
    ASSERT_TRUE(appOpenManager->ShowAdIfAvailable());
    // Checked before any frame runs: the sound has to stop with the request, not when the SDK
    // reports the ad as displayed.
    EXPECT_TRUE(Sound().allPaused());
    h.RunFrames(3);  // shown, impression, paid, closed
    EXPECT_FALSE(Sound().allPaused());
    EXPECT_FALSE(appOpenManager->IsShowingAd());
}

}  // namespace
