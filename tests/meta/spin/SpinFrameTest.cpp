// The prize wheel: when the free spin is there (and the badge says so), the snap to a cell,
// a spin that pays the cell under the pointer once after its flight, a spin cut short by
// closing the screen, and the spin paid by a video.

#include <cmath>

#include "data/StoredDate.h"
#include "meta/RewardScreenFixture.h"
#include "meta/spin/SpinFrame.h"
#include "meta/spin/SpinNotify.h"

using platform::Clock;

namespace {

// Tests of the wheel screen that run on the harness's settable clock. A test that depends on the
// free spin first calls LastFreeSpin, then opens the screen or creates the badge, because both are
// judged by the time stored in SpinSave. A spin is in flight while isWheel is true; SpinOut waits
// for that to end and lets the prize land, so payouts are checked after it. Results are read from
// the player's items, the shown texts and the recorded analytics.
class SpinFrameTest : public RewardScreenFixture {
protected:
    // The last free spin was `secondsAgo` seconds ago, the clock on a whole second as the
    // stored time is.
    void LastFreeSpin(double secondsAgo) {
        Clock::Set(platform::DateTime{std::floor(Clock::Now().seconds)});
        Player().SpinSave.str_timeStart = StoredDate::Text(Clock::Now().AddSeconds(-secondsAgo));
    }
    bool FreeShown(SpinFrame* frame) {
        return frame->obj_FreeSpin.Get(frame)->CheckActiveByIndex(0);
    }
    std::string CountDownText(SpinFrame* frame) {
        CountDown* clock = frame->countDown.Get(frame);
        return clock->txt_Text.Get(clock)->text();
    }
    // Makes a new badge on its own button and runs one frame before handing it over. Nothing here
    // removes it, so a test that loops has to destroy it itself.
    SpinNotify* Badge() {
        platform::Object* button = canvas->CreateChild("Spin Button");
        auto* badge = SpinNotify::AddTo(button);
        h.RunFrames(1);
        return badge;
    }
    static bool Lit(SpinNotify* badge) { return badge->disPlay.Get(badge)->activeSelf(); }
    // Runs until the wheel has stopped and its prize has landed.
    void SpinOut(SpinFrame* frame) {
        // A failed ASSERT leaves only this helper, so the calling test goes on with its own checks
        // after a timeout.
        ASSERT_TRUE(h.RunUntil([&] { return !frame->isWheel; }, 8));
        Land();
    }
    // The cell at the top of the wheel, where the pointer is.
    ItemStackView* TopCell(SpinFrame* frame) {
        // Found from screen positions after the wheel has turned, not from angles or list order,
        // which makes it an independent check on the cell the arrow reports.
        ItemStackView* top = nullptr;
        float best = -1e9f;
        for (auto& ref : frame->lstView) {
            ItemStackView* cell = ref.Get(frame);
            platform::Vector2 at =
                cell->GetComponent<platform::RectTransform>()->ScreenRect().center();
            if (at.y > best) best = at.y, top = cell;
        }
        return top;
    }
};

// Thirty minutes are 1800 seconds and the limit itself counts as due: 1799 seconds leaves 00:00:01
// on the clock, 1800 already shows the free spin.
TEST_F(SpinFrameTest, TheFreeSpinComesBackThirtyMinutesAfterTheLast) {
    struct Case {
        double secondsAgo;
        bool free;
        const char* countdown;
    };
    for (const Case& c : {Case{0, false, "00:30:00"}, Case{1799, false, "00:00:01"},
                          Case{1800, true, ""}, Case{5000, true, ""}}) {
        SCOPED_TRACE(c.secondsAgo);
        LastFreeSpin(c.secondsAgo);
        SpinFrame* frame = Open<SpinFrame>(0);
        EXPECT_EQ(FreeShown(frame), c.free);
        if (!c.free) {
            EXPECT_EQ(CountDownText(frame), c.countdown);
        }
        SpinNotify* badge = Badge();
        EXPECT_EQ(Lit(badge), c.free);
        frame->Hide(nullptr, true);
        // Each pass makes its own badge, so the old one goes before the next time is tried.
        platform::Object::Destroy(badge->gameObject());
    }
}

TEST_F(SpinFrameTest, TheListenersCountdownLightsTheBadgeWhenTheSpinIsDue) {
    // The running listener is replaced so that the new one starts its countdown from the time
    // stored just below; the frame in between lets the old object go.
    platform::Object::Destroy(h.engine().FindFirstObjectOfType<ListenerManager>()->gameObject());
    h.RunFrames(1);
    LastFreeSpin(1799);  // 29:59 ago
    StartListener();
    SpinNotify* badge = Badge();
    SpinFrame* frame = Open<SpinFrame>(0);
    EXPECT_FALSE(Lit(badge));
    EXPECT_TRUE(log.Contains("Start Count Down Spin:00:00:00.9")) << "under a second left";
    EXPECT_FALSE(FreeShown(frame));
    h.RunFor(0.7);  // 29:59.7
    EXPECT_FALSE(log.Contains("Finish Count Down Spin"));
    EXPECT_FALSE(Lit(badge));
    h.RunFor(0.4);  // past 30:00
    EXPECT_TRUE(log.Contains("Finish Count Down Spin"));
    EXPECT_TRUE(Lit(badge));
    // The screen was opened while the spin was not yet due, so it has to switch over without being
    // reopened.
    EXPECT_TRUE(FreeShown(frame));
}

// Cells are 45 degrees apart. A positive angle drops to the multiple at or below it: 100 leaves a
// remainder of 10 and gives 90. A negative angle loses its remainder and then goes one whole cell
// further: -100 becomes -90, then -135, and even the exact -45 goes to -90.
TEST_F(SpinFrameTest, TheWheelSnapsToACellBeforeItSpins) {
    struct Case {
        float from, to;
    };
    for (const Case& c : {Case{100, 90}, Case{45, 45}, Case{44.5f, 0}, Case{-100, -135},
                          Case{-45, -90}, Case{0, 0}}) {
        SCOPED_TRACE(c.from);
        EXPECT_FLOAT_EQ(SpinFrame::TargetCell(c.from), c.to);
    }
    EXPECT_TRUE(log.Contains("AngleSpin:(0.00, 0.00, 100.00)vs10vs(0.00, 0.00, 90.00)"));
}

TEST_F(SpinFrameTest, AFreeSpinPaysTheCellUnderThePointerOnceAfterItsFlight) {
    struct Case {
        const char* name;
        ItemStack prize;
        bool owned;
        ItemStack paid;
    };
    // The order matters, since the player is kept between passes: the third case wins Skin_4, and
    // the fourth needs it owned to be paid 1000 coins in its place.
    for (const Case& c : {
             Case{"coins", {ItemID::COIN, 300}, false, {ItemID::COIN, 300}},
             Case{"a key", {ItemID::KEY, 2}, false, {ItemID::KEY, 2}},
             Case{"a skin", {ItemID::Skin_4, 1}, false, {ItemID::Skin_4, 1}},
             Case{"a skin owned already", {ItemID::Skin_4, 1}, true, {ItemID::COIN, 1000}},
         }) {
        SCOPED_TRACE(c.name);
        LastFreeSpin(1800);
        if (c.owned && !Player().Enought(ItemID::Skin_4)) Player().AddItem({ItemID::Skin_4, 1});
        SpinFrame::Register();
        frames->AddFrameTemplate(SpinFrame::TEMPLATE_NAME);
        // The frame is fetched before it is opened so that the prizes are in place when Open runs.
        SpinFrame* frame = frames->GetFrame<SpinFrame>();
        frame->lstReward.assign(8, c.prize);  // whichever cell it stops on
        frame = Open<SpinFrame>();
        const int before = Held(c.paid.ItemID());
        analytics->events.clear();

        Tap(frame->btn_FreeSpin.Get(frame));
        EXPECT_TRUE(frame->isWheel);
        // The free spin is used up at the start of the turn, not when the prize is paid.
        EXPECT_EQ(Player().SpinSave.str_timeStart, StoredDate::Now());
        EXPECT_FALSE(FreeShown(frame));
        h.RunFor(1);
        // Called directly because the free button is no longer shown; a second request during the
        // flight only raises the notice.
        frame->OnFreeSpin();
        EXPECT_EQ(Notice(), "The wheel is spinning !");
        frame->OnAdsSpin();
        EXPECT_EQ(RewardedShows(), 0);
        EXPECT_EQ(Held(c.paid.ItemID()), before);
        SpinOut(frame);

        EXPECT_EQ(Held(c.paid.ItemID()), before + c.paid.Amount());
        // The event carries the amount paid whatever the item is, so two keys are expected as 2
        // and a skin as 1.
        EXPECT_EQ(CoinEarned("spin_panel"), std::vector<int>{c.paid.Amount()});
        EXPECT_EQ(frame->arrow.Get(frame)->ViewCol(), TopCell(frame)) << "the pointer's cell";
        float z = frame->wheel.Get(frame)->localRotation;
        EXPECT_NEAR(std::fmod(z, 45.0f), 0, 0.01f) << "rests on a cell: " << z;
        frame->Hide(nullptr, true);
    }
    EXPECT_EQ(RewardedShows(), 0);
}

TEST_F(SpinFrameTest, ClosingTheScreenStopsTheSpinAndPaysNothing) {
    LastFreeSpin(1800);
    SpinFrame* frame = Open<SpinFrame>();
    const int coins = Coins(), keys = Keys();
    Tap(frame->btn_FreeSpin.Get(frame));
    h.RunFor(2);
    frame->Hide(nullptr, true);
    // With the 2 seconds before closing this makes 8, as long as SpinOut allows for a whole spin,
    // so a late payout would show up.
    h.RunFor(6);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Keys(), keys);
    EXPECT_FALSE(Player().SpinSave.CanGetFree()) << "the free spin cut short stays used";
    frame = Open<SpinFrame>();
    EXPECT_FALSE(frame->isWheel);
    EXPECT_FALSE(FreeShown(frame));
}

TEST_F(SpinFrameTest, TheVideoSpinTurnsOnlyForAWatchedVideoAndLeavesTheFreeTime) {
    // Only a minute has passed, so the free spin is not due and the video is the way to turn the
    // wheel.
    LastFreeSpin(60);
    const std::string start = Player().SpinSave.str_timeStart;
    SpinFrame* frame = Open<SpinFrame>();

    NextRewarded(false);
    Tap(frame->btn_AdsSpin.Get(frame));
    h.RunFor(1);
    EXPECT_FALSE(frame->isWheel);
    EXPECT_EQ(Notice(), "Ads are not ready!");

    NextRewarded(true);
    Tap(frame->btn_AdsSpin.Get(frame));
    ASSERT_TRUE(h.RunUntil([&] { return frame->isWheel; }, 2));
    // Taken as a base instead of expecting a fixed number, since videos were already asked for
    // above.
    const int watched = RewardedShows();
    frame->OnAdsSpin();
    EXPECT_EQ(RewardedShows(), watched) << "no video while the wheel turns";
    SpinOut(frame);
    EXPECT_EQ(CoinEarned("spin_panel").size(), 1u);
    EXPECT_EQ(Player().SpinSave.str_timeStart, start);
}

}  // namespace
