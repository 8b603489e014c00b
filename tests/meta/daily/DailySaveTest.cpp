// The login calendar's bookkeeping across days: which day is current, claims, and the restart
// after all seven, with the clock moved forward, skipped ahead and set back.
#include "data/GameDataFixture.h"
#include "meta/daily/DailySave.h"

using platform::Clock;
using platform::DateTime;

namespace {

class DailySaveTest : public GameDataFixture {
protected:
    // Sets the clock to an absolute moment in March 2024 rather than advancing it, so a step can
    // also go back in time; the hour is noon unless given.
    static void Day(int day, int hour = 12) { Clock::Set(DateTime::FromParts(2024, 3, day, hour)); }
};

}  // namespace

TEST_F(DailySaveTest, TheCurrentDayFollowsClaimsAndCalendarDays) {
    DailySave daily;  // a new player on March 5
    // A new save is dated the day before its creation, which makes day 0 claimable at once instead
    // of a day later.
    EXPECT_EQ(daily.str_TimeStart, "2024-03-04T00:00:00");
    struct Step {
        const char* name;
        int day, hour;
        int claim;  // -1: no claim on this step
        int current;
    };
    // The steps share one save and build on each other's claims, so their order matters: the clock
    // set back to the 7th means something only after the claim on the 9th.
    for (const Step& s : {
             Step{"a new player can claim day 0", 5, 14, -1, 0},
             Step{"claimed today: the claimed day stays current", 5, 15, 0, 0},
             Step{"late the same evening", 5, 23, -1, 0},
             Step{"the next morning: day 1", 6, 0, -1, 1},
             Step{"three days skipped: still day 1", 9, 10, -1, 1},
             Step{"day 1 claimed", 9, 11, 1, 1},
             Step{"clock set back before the claim: the last claimed day", 7, 10, -1, 1},
             Step{"back to a later day: day 2", 10, 8, -1, 2},
         }) {
        SCOPED_TRACE(s.name);
        Day(s.day, s.hour);
        if (s.claim >= 0) {
            // The claim must be for the current day, and it is made before the index is read again
            // below, so each expected value is the state after the claim.
            ASSERT_EQ(daily.GetCurIndex(), s.claim);
            daily.AddIndexDay(s.claim);
        }
        EXPECT_EQ(daily.GetCurIndex(), s.current);
    }
    EXPECT_EQ(daily.lstIndexReceived, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(daily.str_TimeStart, "2024-03-09T00:00:00") << "the day of the last claim";
    EXPECT_TRUE(daily.CheckReceived(1));
    EXPECT_FALSE(daily.CheckReceived(2));
}

TEST_F(DailySaveTest, AfterSevenClaimsTheCalendarStartsOverOnALaterDay) {
    DailySave daily;
    // The claims fall on March 5 to 11, one a day, with the restart check run before each as the
    // list fills.
    for (int i = 0; i < 7; ++i) {
        Day(5 + i);
        daily.GetUpDate();
        ASSERT_EQ(daily.GetCurIndex(), i);
        daily.AddIndexDay(i);
    }
    daily.GetUpDate();  // the same day as the seventh claim
    EXPECT_EQ(daily.lstIndexReceived.size(), 7u);
    EXPECT_EQ(daily.GetCurIndex(), 6) << "nothing to claim today";

    Day(12);
    // Seven claims and a later day would give index 7, which wraps to 0 while the full list is
    // still stored.
    EXPECT_EQ(daily.GetCurIndex(), 0) << "the sequence wraps even before the restart";
    daily.GetUpDate();
    EXPECT_TRUE(daily.lstIndexReceived.empty());
    EXPECT_EQ(daily.GetCurIndex(), 0);
    EXPECT_FALSE(daily.CheckReceived(0));
}

TEST_F(DailySaveTest, AClaimDateThatDoesNotParseCountsAsLongAgo) {
    DailySave daily;
    daily.lstIndexReceived = {0, 1};
    daily.str_TimeStart = "05/03/2024 00:00:00";
    // Two days are claimed and the unreadable date does not hold the calendar on day 1, so the
    // next day, 2, is open.
    EXPECT_EQ(daily.GetCurIndex(), 2);
    EXPECT_TRUE(log.Contains("[DATA] DailySave.str_TimeStart holds no date"));
}
