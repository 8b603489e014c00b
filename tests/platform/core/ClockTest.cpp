// Clocks in a headless run: everything moves by the fixed step only, and the wall clock can be set.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Harness.h"
#include "platform/input/InputDriver.h"
#include "platform/time/Clock.h"
#include "platform/time/Random.h"
#include "platform/time/Time.h"

using namespace platform;

// Drives the clocks by running frames of a headless engine, where 60 frames make one second, and
// compares game time, real time and the calendar with exact expected values. The date and random
// tests need no engine and call the static functions directly. Clock, Time and Random keep their
// state in statics, so each test sets the date, scale or seed it depends on. The last test queues
// input and reads it back frame by frame.
TEST(Clocks, HeadlessClocksMoveOnlyByTheFixedStep) {
    Harness h;
    // One second before the new year, so the 60 frames below carry over every field from second to
    // year.
    Clock::Set(DateTime::FromParts(2026, 12, 31, 23, 59, 59));
    h.RunFrames(60);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 1.0, 1e-9);
    EXPECT_NEAR(Time::time(), 1.0, 1e-6);
    EXPECT_EQ(Time::frameCount(), 60);
    DateTime now = Clock::Now();
    EXPECT_EQ(now.Year(), 2027) << "one second later the year has turned";
    EXPECT_EQ(now.Month(), 1);
    EXPECT_EQ(now.Day(), 1);
    EXPECT_EQ(now.Hour(), 0);
    // Advance takes seconds: two days from 1 January give the 3rd.
    Clock::Advance(86400 * 2);
    EXPECT_EQ(Clock::Today(), DateTime::FromParts(2027, 1, 3));
}

TEST(Clocks, TimeScaleAffectsOnlyTheScaledClock) {
    Harness h;
    Time::SetTimeScale(0);
    // 30 frames are half a second, which the unscaled clocks show while the scaled one stands at
    // 0.
    h.RunFrames(30);
    EXPECT_FLOAT_EQ(Time::time(), 0);
    EXPECT_NEAR(Time::unscaledTime(), 0.5, 1e-6);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 0.5, 1e-6);
    // Put back to normal so that a scale of 0 does not reach a later test.
    Time::SetTimeScale(1);
}

TEST(Clocks, DatesReadBackFromTheirTextForm) {
    struct Case {
        const char* text;
        bool ok;
        int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    };
    // The 29 February pair tests the leap year rule: 2024 has that day, 2026 does not. A date
    // without a time reads as midnight.
    const Case cases[] = {
        {"2026-12-23T05:42:07", true, 2026, 12, 23, 5, 42, 7},
        {"2026-02-28 23:00:00", true, 2026, 2, 28, 23, 0, 0},
        {"2024-02-29", true, 2024, 2, 29, 0, 0, 0},
        {"2026-02-29", false},
        {"23/12/2026", false},
        {"2026-12-23T25:00:00", false},
        {"", false},
    };
    for (const Case& c : cases) {
        auto parsed = DateTime::ParseIso(c.text);
        ASSERT_EQ(parsed.has_value(), c.ok) << c.text;
        // A refused text leaves parsed empty, so it must not be dereferenced below.
        if (!c.ok) continue;
        EXPECT_EQ(*parsed, DateTime::FromParts(c.y, c.mo, c.d, c.h, c.mi, c.s)) << c.text;
        EXPECT_EQ(DateTime::ParseIso(parsed->ToIsoString()), parsed) << "round trip of " << c.text;
    }
    // Days count from Sunday as 0, so Wednesday is 3.
    EXPECT_EQ(DateTime::FromParts(2026, 12, 23).DayOfWeek(), 3) << "a Wednesday";
}

// A time beyond the calendar (a hand-edited recording's 1e300) reads as its nearest end, not
// as an overflowed day count that lands in 1970.
TEST(Clocks, TimesBeyondTheCalendarReadAsItsEnds) {
    const struct {
        double seconds;
        const char* text;
    } cases[] = {
        {1e300, "9999-12-31T23:59:59"},
        {-1e300, "0001-01-01T00:00:00"},
        {std::nan(""), "0001-01-01T00:00:00"},
        {1e18, "9999-12-31T23:59:59"},
    };
    // NaN compares false with everything, so a plain range check would miss it; it is expected to
    // read as the earliest date. 1e18 still fits a 64-bit integer but lies far past the year 9999.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(DateTime{c.seconds}.ToIsoString(), c.text);
        // Date() drops the time of day, so only the ten characters of the date are compared.
        EXPECT_EQ(DateTime{c.seconds}.Date().ToIsoString().substr(0, 10),
                  std::string(c.text).substr(0, 10));
    }
}

TEST(Clocks, SeededRandomRepeats) {
    Random::InitState(42);
    int a[5];
    for (int& v : a)
        v = Random::Range(0, 100);
    // The same seed must come right before the replay, since any draw in between would shift the
    // sequence.
    Random::InitState(42);
    for (int v : a)
        EXPECT_EQ(Random::Range(0, 100), v);
    // value() includes 0 but not 1.
    for (int i = 0; i < 1000; ++i) {
        float f = Random::value();
        ASSERT_GE(f, 0.f);
        ASSERT_LT(f, 1.f);
    }
    EXPECT_EQ(Random::Range(5, 5), 5) << "an empty range gives its start";
}

TEST(InputDriverTest, PressMoveReleaseArriveOneFramePerStep) {
    Harness h;
    InputDriver& driver = InputDriver::Get();
    // All three steps are queued at once. The first frame sees only the press, at (10, 20), and
    // the move to (30, 40) waits for the second.
    driver.Press({10, 20});
    driver.MoveTo({30, 40});
    driver.Release();
    h.RunFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown());
    EXPECT_TRUE(Input::GetMouseButton());
    EXPECT_EQ(Input::mousePosition(), Vector2(10, 20));
    h.RunFrames(1);
    // Down is true only in the frame of the press, while GetMouseButton holds until the release.
    EXPECT_FALSE(Input::GetMouseButtonDown());
    EXPECT_TRUE(Input::GetMouseButton());
    EXPECT_EQ(Input::mousePosition(), Vector2(30, 40));
    h.RunFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp());
    EXPECT_FALSE(Input::GetMouseButton());
    h.RunFrames(1);
    EXPECT_FALSE(Input::GetMouseButtonUp());
    // One Key call covers both press and release: down in the next frame, up in the one after, and
    // then the driver is idle.
    driver.Key(KeyCode::Escape);
    h.RunFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    h.RunFrames(1);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_TRUE(driver.Idle());
}
