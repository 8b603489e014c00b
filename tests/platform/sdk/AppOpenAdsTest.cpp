// App-open ads: the local house ad (load, show, its events, one show per ad) and the scripted
// fake (adapter map, load answers by tier, show scripts).
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Harness.h"
#include "platform/sdk/FakeAppOpenAds.h"
#include "platform/sdk/HeadlessHouseAdView.h"
#include "platform/sdk/HouseAdPlayer.h"
#include "platform/sdk/LocalAppOpenAds.h"

using namespace platform;

namespace {

// Keeps the callbacks of one ad in the order they come. They hold this object's address, so it
// must outlive the ad's last event.
struct Heard {
    std::vector<std::string> names;
    AdValue paid;
    std::string failure;

    void Attach(AppOpenAd& ad) {
        ad.shown = [this] { names.push_back("shown"); };
        ad.impression = [this] { names.push_back("impression"); };
        ad.paid = [this](const AdValue& v) {
            names.push_back("paid");
            paid = v;
        };
        ad.closed = [this] { names.push_back("closed"); };
        ad.failedToShow = [this](const std::string& message) {
            names.push_back("failedToShow");
            failure = message;
        };
    }
};

// The count of answers tells a load that is still open from one that failed, since ad is null in
// both.
struct Loaded {
    int answers = 0;
    std::shared_ptr<AppOpenAd> ad;
    std::string error;
    // The returned function writes into this object, which must stay where it is until the load
    // answers.
    AppOpenAds::LoadDone Keep() {
        return [this](std::shared_ptr<AppOpenAd> a, const std::string& e) {
            ++answers;
            ad = std::move(a);
            error = e;
        };
    }
};

// A fill rate of 1 fills each load and 0 fills none. The half-second delay leaves room to check on
// both sides of it.
LocalAdOptions Quick(double fillRate = 1) {
    LocalAdOptions options;
    options.fillDelaySeconds = 0.5;
    options.fillRate = fillRate;
    return options;
}

TEST(LocalAppOpenAds, LoadsShowsForTwoSecondsAndReportsItsImpression) {
    Harness h;
    auto& ads = AppOpenAds::Use(std::make_unique<LocalAppOpenAds>(Quick()));
    AdapterStatusMap status;
    ads.Initialize([&](const AdapterStatusMap& s) { status = s; });
    // The status map arrives through the callback, so a frame has to pass before it is read.
    h.RunFrames(1);
    ASSERT_EQ(status.count(LocalAppOpenAds::ADAPTER_NAME), 1u);
    EXPECT_TRUE(status[LocalAppOpenAds::ADAPTER_NAME].ready);

    Loaded loaded;
    ads.Load("ca-app-pub-0000000000000000/0000000001", ScreenOrientation::Portrait, loaded.Keep());
    // 0.45 s is still inside the 0.5 s delay; the next 0.1 s crosses it.
    h.RunFor(0.45);
    EXPECT_EQ(loaded.answers, 0);
    h.RunFor(0.1);
    ASSERT_TRUE(loaded.ad);
    EXPECT_EQ(loaded.ad->AdUnitId(), "ca-app-pub-0000000000000000/0000000001");

    Heard heard;
    heard.Attach(*loaded.ad);
    loaded.ad->Show();
    // The cast relies on the player having the headless view, which keeps the screen state in
    // plain fields.
    auto& view = static_cast<HeadlessHouseAdView&>(HouseAdPlayer::Current().View());
    EXPECT_TRUE(view.fullScreenOpen);
    EXPECT_EQ(view.screen.kind, HouseAdKind::AppOpen);
    h.RunFrames(1);
    // All three come by the end of the first frame, and the payment follows the impression.
    EXPECT_EQ(heard.names, (std::vector<std::string>{"shown", "impression", "paid"}));
    EXPECT_EQ(heard.paid.currencyCode, "USD");
    EXPECT_EQ(heard.paid.valueMicros, LocalAppOpenAds::IMPRESSION_MICROS);
    // One frame and 1.8 s stay short of the two seconds, so nothing new is heard. Another 0.25 s
    // goes past them.
    h.RunFor(1.8);
    EXPECT_EQ(heard.names.size(), 3u);
    h.RunFor(0.25);
    EXPECT_EQ(heard.names.back(), "closed");

    loaded.ad->Show();  // an ad shows once
    h.RunFrames(1);
    EXPECT_EQ(heard.names.back(), "failedToShow");
    // The refusal comes as an event with a message, so a caller that shows an ad twice still gets
    // an answer.
    EXPECT_EQ(heard.failure, "The ad has already been shown.");
}

TEST(LocalAppOpenAds, NoFillAndBusyScreensAreReported) {
    Harness h;
    // With a fill rate of 0 the load still answers once after its delay, with a null ad and a
    // reason.
    auto& empty = AppOpenAds::Use(std::make_unique<LocalAppOpenAds>(Quick(0)));
    Loaded none;
    empty.Load("tier", ScreenOrientation::Portrait, none.Keep());
    h.RunFor(0.6);
    EXPECT_EQ(none.answers, 1);
    EXPECT_FALSE(none.ad);
    EXPECT_EQ(none.error, "No fill.");

    auto& ads = AppOpenAds::Use(std::make_unique<LocalAppOpenAds>(Quick()));
    // Two loads of the same unit may be open together, and each gets an ad of its own.
    Loaded first, second;
    ads.Load("tier", ScreenOrientation::Portrait, first.Keep());
    ads.Load("tier", ScreenOrientation::Portrait, second.Keep());
    h.RunFor(0.6);
    ASSERT_TRUE(first.ad && second.ad);
    Heard heard;
    heard.Attach(*second.ad);
    first.ad->Show();
    second.ad->Show();  // the screen is taken
    h.RunFrames(1);
    // The refused ad reports just the failure: no "shown" before it and no "closed" after it.
    EXPECT_EQ(heard.names, std::vector<std::string>{"failedToShow"});
    EXPECT_EQ(heard.failure, "Another full-screen ad is showing.");

    // An ad the game let go of says nothing more.
    Heard dropped;
    // Attached after the first ad has been shown and its frame has run, so "closed" is the event
    // left to come. Letting go of the ad must silence it.
    dropped.Attach(*first.ad);
    first.ad.reset();
    h.RunFor(3);
    EXPECT_TRUE(dropped.names.empty());
    // The screen is freed on time even though nobody holds the ad any more.
    EXPECT_FALSE(HouseAdPlayer::Current().IsShowing());
}

TEST(FakeAppOpenAds, AnswersLoadsByScriptAndPlaysShows) {
    Harness h;
    auto& fake = AppOpenAds::Use(std::make_unique<FakeAppOpenAds>());
    fake.adapterStatus = {{"Adapter A", {true, "Ready"}}, {"Adapter B", {false, "Timeout"}}};
    AdapterStatusMap status;
    fake.Initialize([&](const AdapterStatusMap& s) { status = s; });
    // Answers are used up in call order, whatever the unit id. The fourth load is past the end of
    // the script and gets an ad by default.
    fake.ScriptLoads({FakeAppOpenLoad::Fails("tier 1 empty"),
                      FakeAppOpenLoad::Fails("tier 2 empty", 1), FakeAppOpenLoad::NeverAnswers()});
    Loaded one, two, three, four;
    fake.Load("id1", ScreenOrientation::Portrait, one.Keep());
    fake.Load("id2", ScreenOrientation::Portrait, two.Keep());
    fake.Load("id3", ScreenOrientation::Portrait, three.Keep());
    fake.Load("id1", ScreenOrientation::Portrait, four.Keep());
    h.RunFrames(1);
    EXPECT_FALSE(status["Adapter B"].ready);
    EXPECT_EQ(one.error, "tier 1 empty");
    // This failure has a delay of 1 s, so one frame is too early and 1.1 s more is enough.
    EXPECT_EQ(two.answers, 0);
    ASSERT_TRUE(four.ad);
    h.RunFor(1.1);
    EXPECT_EQ(two.error, "tier 2 empty");
    EXPECT_EQ(three.answers, 0);
    EXPECT_EQ(fake.loadedUnitIds, (std::vector<std::string>{"id1", "id2", "id3", "id1"}));

    // The fake plays the list as written, even a close after a failed show.
    fake.showEvents = {FakeAppOpenEvent::FailedToShow, FakeAppOpenEvent::Closed};
    Heard heard;
    heard.Attach(*four.ad);
    four.ad->Show();
    // Events wait for the next frame, which lets a caller finish its own work after Show returns.
    EXPECT_TRUE(heard.names.empty());
    h.RunFrames(1);
    EXPECT_EQ(heard.names, (std::vector<std::string>{"failedToShow", "closed"}));
    EXPECT_EQ(fake.showCalls, 1);
}

}  // namespace
