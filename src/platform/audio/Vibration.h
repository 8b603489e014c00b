#pragma once
// Vibration: a short buzz of the device through SDL haptics where there is a haptic device
// (a phone's vibrator, a rumble pad), else nothing; a desktop without one is not an error.
// Haptics are used only once the application asks for them (in a window); headless runs and
// tests only count the requests.

namespace platform {

class Vibration {
public:
    // Lengths are capped at 5 s; zero or less does nothing.
    static void Vibrate(int milliseconds);

    // The application turns haptics on in a window; the device opens on the first buzz.
    static void UseHaptics(bool use);
    // Requests so far and the length of the last one, for tests.
    static int requestCount();
    static int lastMilliseconds();
    static void ResetCounters();
    // Closes the haptic device (at shutdown); the next buzz looks for one again.
    static void Close();
};

}  // namespace platform
