// GameAds with the scripted mediation SDK: start-up, load retries, the interstitial and
// rewarded outcomes (each caller hears exactly once), the banner, the analytics events, and
// game sound held while a full-screen ad is on screen.
#include <algorithm>
#include <string>
#include <vector>

#include "AdsFixture.h"

using platform::AdFormat;
using platform::FakeAdEvent;
using platform::FakeAdLoad;

namespace {

using GameAdsTest = AdsFixture;

// The fake answers within the three frames that CreateAds runs, so both the loading and the loaded
// lines are already in the log.
TEST_F(GameAdsTest, StartUpInitialisesTheSdkLoadsBothKindsAndCreatesAHiddenBanner) {
    CreateAds();
    EXPECT_EQ(sdk.initializeCalls, 1);
    EXPECT_EQ(sdk.sdkKey.size(), 86u) << "the key comes from the settings";
    EXPECT_TRUE(log.Contains("[MaxSDK]MAX SDK Initialized"));
    EXPECT_TRUE(log.Contains("[MaxSDK]Loading Inter...."));
    EXPECT_TRUE(log.Contains("[MaxSDK]Loading Reward...."));
    EXPECT_TRUE(log.Contains("[MaxSDK]Inter Loaded"));
    EXPECT_TRUE(log.Contains("[MaxSDK]Rewarded ad loaded"));
    ASSERT_EQ(sdk.bannersCreated.size(), 1u);
    EXPECT_EQ(sdk.bannersCreated[0], ads->BannerAdUnitId);
    EXPECT_EQ(sdk.bannerBackground.a, 0.f);
    // Creating the banner does not show it; that takes a ShowBanner(true).
    EXPECT_EQ(sdk.bannerShowCalls, 0);
    ASSERT_EQ(LoadTimes(AdFormat::Interstitial).size(), 1u);
    // The first recorded load carries the interstitial's unit id, so interstitials are requested
    // before rewarded ads.
    EXPECT_EQ(sdk.loads[0].adUnitId, "00000000000000a1");
}

TEST_F(GameAdsTest, AManagerMadeAgainLaterInTheRunSetsUpWithTheReadySdk) {
    CreateAds();
    // Leaves the old pointer dangling until CreateAds replaces it, so nothing may use it in
    // between. The frame lets the destruction finish first.
    platform::Object::Destroy(ads->gameObject());
    h.RunFrames(1);
    CreateAds();
    // The SDK outlives the manager: it is initialised once, yet the line is logged twice, because
    // the second manager runs its set-up against an SDK that is already ready.
    EXPECT_EQ(sdk.initializeCalls, 1);
    EXPECT_EQ(log.Count("[MaxSDK]MAX SDK Initialized"), 2);
    int completed = 0;
    EXPECT_TRUE(ads->ShowInterstitial("Replay", [&] { ++completed; }));
    h.RunFrames(3);
    EXPECT_EQ(completed, 1) << "the new manager hears the outcome";
}

// Seven failures, a fill, then (after the ad is shown and closed) one more failure.
class RetryTest : public AdsFixture, public ::testing::WithParamInterface<AdFormat> {};

// The delay doubles with each failure in a row and stops growing at 64 seconds, so the sixth and
// seventh failures wait equally long. Each format runs the test on its own and must keep the same
// schedule.
TEST_P(RetryTest, DelaysDoubleFromTwoSecondsUpToSixtyFourAndStartOverAfterASuccess) {
    const AdFormat format = GetParam();
    std::vector<FakeAdLoad> script(7, FakeAdLoad::Fails());
    script.push_back(FakeAdLoad::Fills());
    script.push_back(FakeAdLoad::Fails(platform::AdErrorCode::NoNetwork));
    // Scripted before CreateAds, since the first load starts there and would otherwise take the
    // default answer.
    sdk.ScriptLoads(format, script);
    CreateAds();
    // The seven delays add up to 190 seconds; the extra second leaves room for the answers. By
    // then eight loads have been made: seven failures and the fill.
    h.RunFor(2 + 4 + 8 + 16 + 32 + 64 + 64 + 1);
    ASSERT_EQ(LoadTimes(format).size(), 8u);

    // Closing this ad starts the ninth load, which fails, and the tenth follows two seconds later.
    // The three seconds below cover both.
    if (format == AdFormat::Interstitial)
        ads->ShowInterstitial("Replay", nullptr);
    else
        ads->ShowRewarded(nullptr, std::nullopt, "Shop");
    h.RunFor(3);

    std::vector<double> times = LoadTimes(format);
    ASSERT_EQ(times.size(), 10u);
    const double expected[] = {2, 4, 8, 16, 32, 64, 64};
    for (int i = 0; i < 7; ++i)
        EXPECT_NEAR(times[i + 1] - times[i], expected[i], 0.1) << "retry " << i + 1;
    // If the failure count survived the fill, this gap would be 64 seconds instead of 2.
    EXPECT_NEAR(times[9] - times[8], 2, 0.1) << "the count starts over after a fill";
    // The two lines differ in more than the name of the ad: only the rewarded one has a space
    // after the colon.
    const char* line = format == AdFormat::Interstitial
                           ? "[MaxSDK]Interstitial failed to load with error code:NoNetwork"
                           : "[MaxSDK]Rewarded ad failed to load with error code: NoNetwork";
    EXPECT_TRUE(log.Contains(line));
}

// Names the runs by format, so a failure reads as Interstitial or Rewarded rather than as an
// index.
INSTANTIATE_TEST_SUITE_P(BothKinds, RetryTest,
                         ::testing::Values(AdFormat::Interstitial, AdFormat::Rewarded),
                         [](const auto& info) {
                             return info.param == AdFormat::Interstitial ? "Interstitial"
                                                                         : "Rewarded";
                         });

// Checks the return value together with the callback: false means the callback has already run
// inside the call, true means it comes later, when the ad ends.
TEST_F(GameAdsTest, EarlyLevelsShowInterstitialsOnlyWhenTheCountryAllowsIt) {
    struct Case {
        int level;
        bool tutorialAds;
        bool shown;
    };
    // The rule is not a plain threshold: with the tutorial flag off, levels 0, 1 and 4 are refused
    // while level 2 shows an ad. Level 1 with the flag on shows one, and level 5 does so without
    // it.
    const Case cases[] = {{0, false, false}, {1, false, false}, {4, false, false},
                          {2, false, true},  {1, true, true},   {5, false, true}};
    CreateAds();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << ", tutorial " << c.tutorialAds);
        SetLevel(c.level);
        SetTutorialAds(c.tutorialAds);
        // Both records are emptied in each pass, so the counts below belong to this one request.
        analytics.events.clear();
        attribution.events.clear();
        int completed = 0;
        int showsBefore = ShowsOf(AdFormat::Interstitial);
        EXPECT_EQ(ads->ShowInterstitial("EndGame", [&] { ++completed; }), c.shown);
        EXPECT_EQ(completed, c.shown ? 0 : 1) << "at once when nothing shows";
        h.RunFor(2.5);  // closes; the next one loads
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(ShowsOf(AdFormat::Interstitial) - showsBefore, c.shown ? 1 : 0);

        auto shows = EventsNamed("Interstitial_show");
        ASSERT_EQ(shows.size(), 1u) << "logged whether or not an ad showed";
        EXPECT_EQ(TextOf(shows[0], "level"), std::to_string(c.level));
        EXPECT_EQ(TextOf(shows[0], "placement"), "EndGame");
        // Analytics is filtered by name because a shown ad also logs its impression there.
        // Attribution is counted whole, so it may receive nothing but this event.
        ASSERT_EQ(attribution.events.size(), 1u);
        EXPECT_EQ(attribution.events[0].name, "Interstitial_show");
    }
}

// A refused request must still answer its caller, or a game flow waiting on the callback would
// hang. The count goes to 1 when nothing is loaded, to 2 when a second request meets the ad on
// screen, and to 3 when that ad closes.
TEST_F(GameAdsTest, NothingLoadedOrAlreadyShowingAnswersAtOnce) {
    // Loads stay pending for the whole test, so an ad becomes ready only through SetReady.
    sdk.defaultLoad = FakeAdLoad::NeverAnswers();
    // Keeps the ad on screen long enough for the second request to arrive while it is showing; the
    // six-second run further down outlasts it.
    sdk.ScriptShows(AdFormat::Interstitial, {FakeAdEvent::Displayed, FakeAdEvent::Hidden}, 5);
    SetLevel(7);
    CreateAds();
    int completed = 0;
    EXPECT_FALSE(ads->ShowInterstitial("Next_Level", [&] { ++completed; }));
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(log.Contains("[MaxSDK]Inter not ready"));
    std::vector<bool> results;
    ads->ShowRewarded([&](bool r) { results.push_back(r); }, std::nullopt, "Shop");
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(log.Contains("[MaxSDK]Reward not ready"));

    sdk.SetReady(AdFormat::Interstitial, true);
    EXPECT_TRUE(ads->ShowInterstitial("Next_Level", [&] { ++completed; }));
    EXPECT_FALSE(ads->ShowInterstitial("Replay", [&] { ++completed; }));
    EXPECT_EQ(completed, 2) << "the second request is answered at once";
    EXPECT_TRUE(log.Contains("[MaxSDK] Interstitial Ad is showing"));
    h.RunFor(6);
    EXPECT_EQ(completed, 3);
    EXPECT_FALSE(ads->IsInterShowing());

    sdk.SetReady(AdFormat::Rewarded, true);
    sdk.ScriptShows(AdFormat::Rewarded, {}, 0);  // stays on screen
    ads->ShowRewarded([&](bool r) { results.push_back(r); }, std::nullopt, "Shop");
    ads->ShowRewarded([&](bool r) { results.push_back(r); }, std::nullopt, "DoSpinAds");
    // One false comes from the request with nothing loaded, the other from the request refused
    // just now. The ad still on screen has not answered, so it adds no entry.
    EXPECT_EQ(results, (std::vector<bool>{false, false}));
    EXPECT_TRUE(log.Contains("[GameAds] Reward Ad is showing"));
}

// The first Hidden or DisplayFailed settles the request, and later ones are ignored. The last
// order sends three ending events after Displayed and must still leave the count at 1.
TEST_F(GameAdsTest, EveryOrderOfInterstitialOutcomesCallsBackExactlyOnce) {
    using E = FakeAdEvent;
    const std::vector<std::vector<E>> orders = {
        {E::Displayed, E::Hidden},     {E::DisplayFailed},
        {E::DisplayFailed, E::Hidden}, {E::Hidden, E::Hidden},
        {E::Hidden, E::DisplayFailed}, {E::Displayed, E::Hidden, E::Hidden, E::DisplayFailed},
    };
    SetLevel(3);
    CreateAds();
    for (size_t i = 0; i < orders.size(); ++i) {
        SCOPED_TRACE(i);
        sdk.SetReady(AdFormat::Interstitial, true);
        sdk.ScriptShows(AdFormat::Interstitial, orders[i], 0.2);
        int completed = 0;
        ASSERT_TRUE(ads->ShowInterstitial("Replay", [&] { ++completed; }));
        // Already true before a frame has run, so the flag is set by the request and does not wait
        // for Displayed.
        EXPECT_TRUE(ads->IsInterShowing());
        h.RunFor(1.5);
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(ads->IsInterShowing());
        // The stamp uses real time since start-up. The tolerance equals the time just run, so a
        // stamp taken at the show or at the close is accepted, but one left from much earlier is
        // not.
        EXPECT_NEAR(ads->LastTimeShowInter(), platform::Time::realtimeSinceStartup(), 1.5);
    }
}

// A reward is remembered until the ad ends and is reported with the ending, so its place in the
// order decides the result.
TEST_F(GameAdsTest, TheRewardCountsOnlyWhenItArrivesBeforeTheCloseAndIsHeardOnce) {
    using E = FakeAdEvent;
    struct Case {
        std::vector<E> events;
        bool earned;
    };
    // In the second case the close reports false and the reward after it is ignored. In the fourth
    // the reward comes first, but the failed display still turns the result into false. In the
    // eighth the close has already reported true, and the later failure cannot take it back.
    const Case cases[] = {
        {{E::Displayed, E::RewardReceived, E::Hidden}, true},
        {{E::Displayed, E::Hidden, E::RewardReceived}, false},
        {{E::DisplayFailed}, false},
        {{E::RewardReceived, E::DisplayFailed}, false},
        {{E::DisplayFailed, E::Hidden}, false},
        {{E::DisplayFailed, E::RewardReceived, E::Hidden}, false},
        {{E::RewardReceived, E::Hidden, E::Hidden}, true},
        {{E::RewardReceived, E::Hidden, E::DisplayFailed}, true},
        {{E::Hidden, E::Hidden}, false},
    };
    CreateAds();
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        sdk.SetReady(AdFormat::Rewarded, true);
        sdk.ScriptShows(AdFormat::Rewarded, cases[i].events, 0.2);
        std::vector<bool> results;
        bool showingInCallback = false;
        // The callback holds references to locals of this pass, so the run below must last until
        // the scripted events have all been sent.
        ads->ShowRewarded(
            [&](bool earned) {
                results.push_back(earned);
                showingInCallback = ads->IsRewardShowing();
            },
            std::nullopt, "skiplevel");
        h.RunFor(1.5);
        EXPECT_EQ(results, std::vector<bool>{cases[i].earned});
        EXPECT_FALSE(ads->IsRewardShowing());
        // The first outcome decides: a close reports while still marked showing.
        auto first = std::find_if(cases[i].events.begin(), cases[i].events.end(),
                                  [](E e) { return e == E::Hidden || e == E::DisplayFailed; });
        // After a failed display the showing flag is already cleared when the callback runs,
        // unlike after a close. Code that asks for the flag inside its callback sees this
        // difference.
        EXPECT_EQ(showingInCallback, *first == E::Hidden);
    }
}

// The caller supplies the event and the manager adds the player's level to it, so two values
// arrive although only the placement was added here.
TEST_F(GameAdsTest, ARewardedEventGetsTheLevelAndGoesToAnalyticsAndAttribution) {
    SetLevel(12);
    CreateAds();
    ads->ShowRewarded(nullptr, std::nullopt, "Shop");
    EXPECT_TRUE(EventsNamed("rewarded_video").empty()) << "no event, nothing logged";
    EXPECT_TRUE(attribution.events.empty());
    // Lets the first ad close; otherwise the next request would be refused as already showing.
    h.RunFor(1);

    sdk.SetReady(AdFormat::Rewarded, true);
    ads->ShowRewarded(nullptr, GameEvent::Create("rewarded_video").Add("placement", "Shop"),
                      "Shop");
    // No frame has run since the request, so the event is logged when the ad is asked for,
    // whatever its outcome turns out to be.
    auto events = EventsNamed("rewarded_video");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(TextOf(events[0], "placement"), "Shop");
    EXPECT_EQ(TextOf(events[0], "level"), "12");
    ASSERT_EQ(attribution.events.size(), 1u);
    EXPECT_EQ(attribution.events[0].values.size(), 2u);
    EXPECT_EQ(sdk.shows.back().placement, "Shop");
}

TEST_F(GameAdsTest, EveryPaidImpressionIsLoggedWithItsRevenue) {
    CreateAds();
    ads->ShowInterstitial("Replay", nullptr);
    h.RunFor(1);
    auto impressions = EventsNamed("ad_impression");
    ASSERT_EQ(impressions.size(), 1u);
    const auto& p = impressions[0].parameters;
    // Compared as a whole list, so names, order and types all count: the value has to be the
    // number 0.5, not text.
    const std::vector<platform::AnalyticsClient::Parameter> expected = {
        {"ad_platform", "AppLovin"},
        {"ad_source", "FakeNetwork"},
        {"ad_unit_name", "00000000000000a1"},
        {"ad_format", "INTER"},
        {"value", 0.5},
        {"currency", "USD"}};
    EXPECT_EQ(p, expected);
}

// The manager remembers the banner's state and passes on changes only, so a repeated request, or a
// hide before any show, does not reach the SDK.
TEST_F(GameAdsTest, TheBannerIsAskedToShowOnceAndToHideOnce) {
    CreateAds();
    ads->ShowBanner(false);
    EXPECT_EQ(sdk.bannerHideCalls, 0) << "not shown yet";
    ads->ShowBanner(true);
    ads->ShowBanner(true);
    EXPECT_EQ(sdk.bannerShowCalls, 1);
    ads->ShowBanner(false);
    ads->ShowBanner(false);
    EXPECT_EQ(sdk.bannerHideCalls, 1);
    EXPECT_EQ(ads->GetBannerHeight(), 0) << "the fake draws no strip";
}

// A request made too early is kept rather than lost: with a one-second start-up, the three frames
// of CreateAds end before the SDK is ready, and the banner is created and shown during the run
// that follows.
TEST_F(GameAdsTest, ABannerAskedForBeforeTheSdkIsReadyShowsOnceItIs) {
    sdk.initializeDelaySeconds = 1;
    CreateAds();
    ads->ShowBanner(true);
    EXPECT_TRUE(sdk.bannersCreated.empty());
    h.RunFor(1.5);
    ASSERT_EQ(sdk.bannersCreated.size(), 1u);
    EXPECT_EQ(sdk.bannerShowCalls, 1);
}

TEST_F(GameAdsTest, MusicAndSoundsPauseWhileAFullScreenAdIsOnScreen) {
    CreateAds();
    platform::Audio& audio = Sound();
    // Something has to be playing, or there would be no voice to look at; the frame lets the music
    // reach the device.
    audio.music().Play(audio.LoadClip("music/home"));
    h.RunFrames(1);
    // With no voices this answers "not paused", which is why the assertion below first makes sure
    // that one exists.
    auto musicPaused = [&] {
        auto voices = audio.nullDevice()->Voices();
        return !voices.empty() && voices[0].paused;
    };
    ASSERT_FALSE(audio.nullDevice()->Voices().empty());

    sdk.ScriptShows(AdFormat::Interstitial, {FakeAdEvent::Displayed, FakeAdEvent::Hidden}, 1);
    ads->ShowInterstitial("Replay", nullptr);
    // The two checks fall at 0.5 seconds, with the ad on screen, and at 1.5 seconds, after its
    // close.
    h.RunFor(0.5);
    EXPECT_TRUE(musicPaused());
    h.RunFor(1);
    EXPECT_FALSE(musicPaused()) << "back when the interstitial closes";

    sdk.SetReady(AdFormat::Rewarded, true);
    sdk.ScriptShows(AdFormat::Rewarded, {FakeAdEvent::DisplayFailed, FakeAdEvent::Hidden}, 1);
    ads->ShowRewarded(nullptr, std::nullopt, "Shop");
    // Sound is held from the request on, before the SDK has reported anything, so a display that
    // fails has to release it as well.
    EXPECT_TRUE(audio.allPaused());
    h.RunFor(0.5);
    EXPECT_FALSE(audio.allPaused()) << "back when it fails to display";
    h.RunFor(1);
    EXPECT_FALSE(audio.allPaused()) << "a late close changes nothing";
}

}  // namespace
