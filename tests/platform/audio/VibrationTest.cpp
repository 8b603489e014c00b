// Vibration requests: counted headless, capped, and never an error without haptic hardware.
#include <gtest/gtest.h>

#include "platform/audio/Vibration.h"
#include "platform/system/Log.h"

using namespace platform;

// Checks the static Vibration counters after each request, then that switching haptics on logs at
// most one debug line.
TEST(VibrationTest, RequestsAreCountedAndCapped) {
    Vibration::ResetCounters();
    struct Case {
        int asked, counted, length;
    } cases[] = {{40, 1, 40}, {0, 1, 40}, {-5, 1, 40}, {60000, 2, 5000}};
    // The cases share the counters, so their order matters: 0 and -5 leave the first request's 1
    // and 40 standing, and 60000 becomes request 2, cut to 5000.
    for (const Case& c : cases) {
        Vibration::Vibrate(c.asked);
        EXPECT_EQ(Vibration::requestCount(), c.counted) << c.asked;
        EXPECT_EQ(Vibration::lastMilliseconds(), c.length) << c.asked;
    }
}

TEST(VibrationTest, HapticsWithoutADeviceStayQuiet) {
    LogCapture log;
    Vibration::UseHaptics(true);
    for (int i = 0; i < 3; ++i)
        Vibration::Vibrate(30);
    // Switched off again because the setting is static and outlasts this test.
    Vibration::UseHaptics(false);
    for (const LogLine& line : log.lines())
        EXPECT_EQ(line.level, LogLevel::Debug) << line.text;
    EXPECT_LE(log.lines().size(), 1u) << "looked for a device once";
}
