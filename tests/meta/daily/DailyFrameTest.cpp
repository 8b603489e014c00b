// The login calendar on screen: which day can be claimed as the calendar days go by, that a
// claim pays once, after its flight, and stays in the save, and the home screen's badge.

#include <string>

#include "meta/RewardScreenFixture.h"
#include "meta/daily/DailyFrame.h"
#include "meta/daily/DailyRewardNotify.h"

using platform::Clock;
using platform::DateTime;

namespace {

class DailyFrameTest : public RewardScreenFixture {
protected:
    // Sets the clock to a day of March 2024, at noon unless an hour is given. The tests reopen the
    // calendar after it, so that the states they read belong to the new day.
    static void Day(int day, int hour = 12) { Clock::Set(DateTime::FromParts(2024, 3, day, hour)); }

    // The cells' states in calendar order: '.' not yet, 'A' claimable, 'R' claimed.
    std::string States(DailyFrame* frame) {
        std::string states;
        for (int i = 0; i < 7; ++i) {
            DailyView* cell = frame->View(i);
            // Any null view makes the result this text instead of a shorter string, so a
            // comparison with seven letters fails with its cause in the message.
            if (!cell) return "missing cell";
            states += cell->status == DailyView::Status::ACTIVE     ? 'A'
                      : cell->status == DailyView::Status::RECEIVED ? 'R'
                                                                    : '.';
        }
        return states;
    }
    bool BadgeLit() {
        // The badge is read from a throwaway button that is destroyed again, so each call sees how
        // a newly made badge decides, not one left from an earlier step.
        platform::Object* button = canvas->CreateChild("Daily Button");
        platform::RectTransform::Of(button);
        auto* badge = DailyRewardNotify::AddTo(button);
        h.RunFrames(1);
        bool lit = badge->display.Get(badge)->activeSelf();
        platform::Object::Destroy(button);
        return lit;
    }
    // Reopens the calendar, as the home screen's button does.
    DailyFrame* Reopen(DailyFrame* frame) {
        // The frame is hidden before it is asked for again, and the caller must go on with the
        // returned pointer, as the tests do, rather than assume it is the old one.
        frame->Hide(nullptr, true);
        return Open<DailyFrame>();
    }
};

TEST_F(DailyFrameTest, TheClaimableDayFollowsClaimsAndCalendarDays) {
    DailyFrame* frame = Open<DailyFrame>();
    ASSERT_NE(frame, nullptr);
    struct Step {
        const char* name;
        int day, hour;
        bool claim;  // claim the claimable day after looking
        const char* states;
        bool badge;
    };
    // The steps share one save and depend on their order. The claim on day 5 fills the first cell
    // and the one on day 9 the second; with the clock back on day 7 nothing is claimable, and day
    // 10 offers the third.
    for (const Step& s : {
             Step{"a new player: day 1 at once", 5, 14, true, "A......", true},
             Step{"claimed: nothing more today", 5, 18, false, "R......", false},
             Step{"the next morning: day 2", 6, 8, false, "RA.....", true},
             Step{"three days skipped: still day 2", 9, 10, true, "RA.....", true},
             Step{"the clock set back: the last claim stays current", 7, 10, false, "RR.....",
                  false},
             Step{"a later day again: day 3", 10, 9, false, "RRA....", true},
         }) {
        SCOPED_TRACE(s.name);
        Day(s.day, s.hour);
        frame = Reopen(frame);
        EXPECT_EQ(States(frame), s.states);
        EXPECT_EQ(BadgeLit(), s.badge);
        if (s.claim) {
            // GetCurIndex picks the cell to tap, so the saved index and the cell drawn as
            // claimable have to agree for the next step's states to come out right.
            Tap(frame->View(Player().DailySave.GetCurIndex()));
            // The flight ends before the next step moves the clock and reopens the frame.
            Land();
        }
    }
}

TEST_F(DailyFrameTest, AClaimPaysOnceAfterItsFlightAndIsInTheSave) {
    DailyFrame* frame = Open<DailyFrame>();
    ASSERT_EQ(frame->lstReward.size(), 7u);
    // A copy, because the frame is reopened below and the amount is still compared after that.
    const ItemStack reward = frame->lstReward[0];
    ASSERT_EQ(reward.ItemID(), ItemID::COIN);
    const int before = Coins();
    // Unlike the one in BadgeLit, this badge stays up through the claim, so the last check on it
    // shows a lit badge going out and not a new one starting dark.
    platform::Object* button = canvas->CreateChild("Daily Button");
    auto* badge = DailyRewardNotify::AddTo(button);
    h.RunFrames(1);
    ASSERT_TRUE(badge->display.Get(badge)->activeSelf());

    Tap(frame->View(0));
    Tap(frame->View(0));  // a second tap while it flies
    // The cell turns to claimed at the tap while the coins wait for the landing, which is what
    // leaves the second tap nothing to claim.
    EXPECT_EQ(States(frame), "R......");
    EXPECT_EQ(Coins(), before) << "paid before the flight landed";
    frame = Reopen(frame);  // reopened while it flies: the day is not offered again
    EXPECT_EQ(States(frame), "R......");
    Tap(frame->View(0));
    Land();

    // Three taps in all, one of them on the reopened frame, add the amount exactly once.
    EXPECT_EQ(Coins(), before + reward.Amount());
    EXPECT_EQ(Player().DailySave.lstIndexReceived, std::vector<int32_t>{0});
    EXPECT_FALSE(badge->display.Get(badge)->activeSelf()) << "the badge goes out with the claim";
    // The quest counts claims and not taps, so it stands at 1 as well.
    EXPECT_EQ(Player().QuestMSave.GetQuestSaveByQuestID(QuestID::CLAIM_DAILY, CharID::NONE)->Amount,
              1);
    // The coins and the claimed index are both looked up in the restarted data: a mark saved
    // without its coins would lose the reward, and coins without the mark would pay it twice.
    auto saved = Restarted();
    EXPECT_EQ(saved->GetItemSaveByItemId(ItemID::COIN).Amount(), before + reward.Amount());
    EXPECT_EQ(saved->DailySave.lstIndexReceived, std::vector<int32_t>{0});
}

TEST_F(DailyFrameTest, SevenClaimsOnSevenDaysStartOverOnTheNextStartUp) {
    DailyFrame* frame = Open<DailyFrame>();
    const int before = Coins();
    int coins = 0;
    for (int day = 0; day < 7; ++day) {
        // Day 5 + day gives the 5th to the 11th, one claim on each, so the cell index and the loop
        // counter stay in step.
        Day(5 + day);
        frame = Reopen(frame);
        Tap(frame->View(day));
        Land();
        // Only coin rewards go into the sum; the skin of the seventh day is looked up on its own
        // below.
        if (frame->lstReward[static_cast<size_t>(day)].ItemID() == ItemID::COIN)
            coins += frame->lstReward[static_cast<size_t>(day)].Amount();
    }
    EXPECT_EQ(States(frame), "RRRRRRR");
    EXPECT_EQ(Coins(), before + coins);
    EXPECT_TRUE(Player().Enought(frame->lstReward[6].ItemID())) << "the seventh day's skin";

    // The same day's later start-up keeps the full calendar; the next day's starts it over.
    for (int day : {11, 12}) {
        SCOPED_TRACE(day);
        // Saved by hand first, because the manager is destroyed below and the next one has to find
        // the seven claims in the save.
        EXPECT_TRUE(data->SaveData());
        // The clock moves before the new manager starts, since starting over is decided at
        // start-up. The 11th is the day of the last claim, the 12th the first day after it.
        Day(day, 9);
        frame->Hide(nullptr, true);
        platform::Object::DestroyImmediate(frame->gameObject());
        platform::Object::DestroyImmediate(data->gameObject());
        // The fixture's pointer has to be replaced as well: the old manager is gone, and the next
        // pass saves through this one.
        data = StartDataManager();
        frame = Open<DailyFrame>();
        EXPECT_EQ(States(frame), day == 11 ? "RRRRRRR" : "A......");
    }
}

}  // namespace
