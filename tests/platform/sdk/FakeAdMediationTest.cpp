// The scripted mediation other tests lean on: load answers in order with their delays, shows
// that play exactly the events written, and a record of every call.
#include <gtest/gtest.h>

#include <memory>

#include "AdEventRecorder.h"
#include "platform/core/Harness.h"
#include "platform/sdk/FakeAdMediation.h"

using namespace platform;
using sdktest::AdEventRecorder;

namespace {

TEST(FakeAdMediation, LoadsAnswerAsScriptedThenByDefault) {
    Harness h;
    auto& fake = AdMediation::Use(std::make_unique<FakeAdMediation>());
    // Attached before the first load, since events sent earlier would not be recorded.
    AdEventRecorder events(fake);
    // Three answers for four loads: the first fails at once, the second after 2 s, the third stays
    // silent, and the fourth, past the script, fills by default.
    fake.ScriptLoads(AdFormat::Interstitial,
                     {FakeAdLoad::Fails(AdErrorCode::NetworkError),
                      FakeAdLoad::Fails(AdErrorCode::NoFill, 2), FakeAdLoad::NeverAnswers()});
    for (int i = 0; i < 4; ++i)
        fake.LoadInterstitial("inter");
    EXPECT_EQ(fake.loads.size(), 4u);
    h.RunFrames(1);
    // After one frame only the first and fourth loads have answered, so a slow answer does not
    // hold up the ones behind it.
    EXPECT_EQ(events.Names(), (std::vector<std::string>{"inter.loadFailed", "inter.loaded"}));
    EXPECT_EQ(events.events[0].error.code, AdErrorCode::NetworkError);
    h.RunFor(2);
    EXPECT_EQ(events.Names(),
              (std::vector<std::string>{"inter.loadFailed", "inter.loaded", "inter.loadFailed"}));
    h.RunFor(60);
    EXPECT_EQ(events.events.size(), 3u) << "the third load never answers";
    // The ad from the fourth load survives the second load's later failure.
    EXPECT_TRUE(fake.IsInterstitialReady("inter"));
}

TEST(FakeAdMediation, ShowsPlayTheirScriptInOrder) {
    using E = FakeAdEvent;
    struct Case {
        const char* name;
        std::vector<E> script;
        std::vector<std::string> heard;
    };
    // The fake does not judge the order it is given. Code under test can thus be fed a reward
    // after the close, a second close, or a close after a failed display.
    for (const Case& c : {
             Case{"reward before close",
                  {E::Displayed, E::RewardReceived, E::Hidden},
                  {"rewarded.displayed", "rewarded.reward", "rewarded.hidden"}},
             Case{"reward after close",
                  {E::Displayed, E::Hidden, E::RewardReceived},
                  {"rewarded.displayed", "rewarded.hidden", "rewarded.reward"}},
             Case{"hidden twice",
                  {E::Displayed, E::Hidden, E::Hidden},
                  {"rewarded.displayed", "rewarded.hidden", "rewarded.hidden"}},
             Case{"display failed, then hidden",
                  {E::DisplayFailed, E::Hidden},
                  {"rewarded.displayFailed", "rewarded.hidden"}},
             Case{"never answers", {}, {}},
         }) {
        SCOPED_TRACE(c.name);
        // A new harness and fake for each case, so nothing scheduled by one can reach the next.
        Harness h;
        auto& fake = AdMediation::Use(std::make_unique<FakeAdMediation>());
        // Marks the ad ready without a load, which keeps load events out of the recorded list.
        fake.SetReady(AdFormat::Rewarded, true);
        fake.ScriptShows(AdFormat::Rewarded, c.script, 0.5);
        AdEventRecorder events(fake);
        fake.ShowRewardedAd("rewarded", "Shop");
        EXPECT_TRUE(events.events.empty()) << "answered inside the call";
        EXPECT_FALSE(fake.IsRewardedAdReady("rewarded")) << "a show uses the ad up";
        // The longest script has three events half a second apart, so 3 s leaves time for unwanted
        // extra ones to appear.
        h.RunFor(3);
        EXPECT_EQ(events.Names(), c.heard);
        // A gap needs two events, and the silent case has none. Events land on whole steps, hence
        // the tolerance of one and a half.
        if (c.heard.size() > 1) {  // steps come half a second apart
            EXPECT_NEAR(events.events[1].time - events.events[0].time, 0.5, 1.5 * Harness::kStep);
        }
        // The call is recorded even when the script is empty and no event follows.
        ASSERT_EQ(fake.shows.size(), 1u);
        EXPECT_EQ(fake.shows[0].placement, "Shop");
    }
}

TEST(FakeAdMediation, RecordsTheRestAndSendsSingleEvents) {
    Harness h;
    auto& fake = AdMediation::Use(std::make_unique<FakeAdMediation>());
    AdEventRecorder events(fake);
    fake.SetSdkKey("key");
    fake.InitializeSdk();
    // Nothing was loaded or marked ready, so this show fails by itself without a script.
    fake.ShowInterstitial("inter", "not ready");
    fake.CreateBanner("banner", BannerPosition::BottomCenter);
    fake.SetBannerBackgroundColor("banner", Color(0, 0, 0, 0));
    fake.ShowBanner("banner");
    fake.HideBanner("banner");
    // Sends an event on its own, with no show behind it.
    fake.Emit(AdFormat::Interstitial, FakeAdEvent::RevenuePaid);
    h.RunFrames(1);
    // The events follow the order of the calls. Creating the banner loads it, while colouring,
    // showing and hiding it send nothing.
    EXPECT_EQ(events.Names(), (std::vector<std::string>{"sdk.initialized", "inter.displayFailed",
                                                        "banner.loaded", "inter.revenue"}));
    EXPECT_EQ(events.events[1].error.code, AdErrorCode::FullscreenAdNotReady);
    EXPECT_EQ(fake.sdkKey, "key");
    EXPECT_EQ(fake.bannersCreated, std::vector<std::string>{"banner"});
    EXPECT_EQ(fake.bannerShowCalls, 1);
    EXPECT_EQ(fake.bannerHideCalls, 1);
    EXPECT_EQ(fake.bannerBackground, Color(0, 0, 0, 0));
}

}  // namespace
