// The free-spin timer: due 1800 seconds after its start, stored to the second.
#include "data/GameDataFixture.h"
#include "meta/spin/SpinSave.h"

using platform::Clock;
using platform::DateTime;

namespace {
// Moves the clock, by setting it or by running frames, and checks when a SpinSave says its free
// spin is due. The start time is kept as text, so a test can also spoil it directly.
class SpinSaveTest : public GameDataFixture {};
}  // namespace

TEST_F(SpinSaveTest, AFreeSpinIsDueHalfAnHourAfterTheLastOne) {
    SpinSave spin;  // a new player's: the countdown starts now
    EXPECT_EQ(spin.str_timeStart, "2024-03-05T14:30:15");
    EXPECT_FALSE(spin.CanGetFree());

    Clock::Set(DateTime::FromParts(2024, 3, 5, 12, 0, 0));
    spin.SetTimeStart();
    EXPECT_EQ(spin.str_timeStart, "2024-03-05T12:00:00");
    struct Case {
        int minute, second;
        bool free;
    };
    // The cases sit on both sides of the limit: 12:29:59 is 1799 seconds after the start and
    // refused, 12:30:00 is exactly 1800 and allowed.
    for (Case c : {Case{0, 0, false}, Case{29, 59, false}, Case{30, 0, true}, Case{45, 0, true}}) {
        Clock::Set(DateTime::FromParts(2024, 3, 5, 12, c.minute, c.second));
        EXPECT_EQ(spin.CanGetFree(), c.free) << c.minute << ":" << c.second;
    }
    EXPECT_EQ(spin.TimeGetReward(), DateTime::FromParts(2024, 3, 5, 12, 30, 0));

    Clock::Set(DateTime::FromParts(2024, 3, 5, 11, 0, 0));
    EXPECT_FALSE(spin.CanGetFree()) << "a clock set back waits longer";
}

TEST_F(SpinSaveTest, TheTimerRunsOnTheFramesClock) {
    SpinSave spin;
    h.RunFor(1799);
    EXPECT_FALSE(spin.CanGetFree());
    // The total is 1800.5 seconds, a little past the limit, so the result does not hang on the
    // exact sum of the frame steps.
    h.RunFor(1.5);
    EXPECT_TRUE(spin.CanGetFree());
}

TEST_F(SpinSaveTest, AStartTimeThatDoesNotParseMakesTheSpinFree) {
    SpinSave spin;
    spin.str_timeStart = "";
    EXPECT_TRUE(spin.CanGetFree());
    EXPECT_TRUE(log.Contains("[DATA] SpinSave.str_timeStart holds no date"));
}
