/*
 * Counts buzz requests and, when haptics are on, plays them on the first device that supports
 * rumble. The device is opened lazily by the first buzz and kept in process-wide state. A failed
 * search is remembered, so later buzzes cost nothing until Close allows a new one.
 */
#include "platform/audio/Vibration.h"

#include <SDL.h>

#include "platform/system/Log.h"

namespace platform {

namespace {

constexpr float kStrength = 0.75f;  // rumble strength, 0..1: firm but not harsh
constexpr int kLongestMilliseconds = 5000;

// One haptic device for the process, like the vibrator it stands for.
bool useHaptics = false;
bool looked = false;  // looked for a device already, found or not
SDL_Haptic* haptic = nullptr;
int requests = 0;
int lastLength = 0;
bool rumbleFailed = false;  // logged once, not on every buzz

bool OpenHaptic() {
    if (haptic) return true;
    if (looked) return false;
    looked = true;
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
        Log::Debug(fmt::format("[Vibration] No haptics ({}); vibration is off", SDL_GetError()));
        return false;
    }
    for (int i = 0; i < SDL_NumHaptics() && !haptic; ++i) {
        SDL_Haptic* h = SDL_HapticOpen(i);
        if (h && SDL_HapticRumbleInit(h) == 0) {
            haptic = h;
            const char* name = SDL_HapticName(i);
            Log::Info(fmt::format("[Vibration] Using {}", name ? name : "haptic device"));
        } else if (h) {
            SDL_HapticClose(h);
        }
    }
    // Gives back the subsystem started above. Close quits it only when a device is open, so each
    // successful init is matched by one quit.
    if (!haptic) {
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
        Log::Debug("[Vibration] No haptic device; vibration is off");
    }
    return haptic != nullptr;
}

}  // namespace

void Vibration::Vibrate(int milliseconds) {
    if (milliseconds <= 0) return;
    if (milliseconds > kLongestMilliseconds) milliseconds = kLongestMilliseconds;
    // Counted before the haptics check, so headless runs see requests too, and after the cap: a
    // request for 8000 ms is recorded as 5000.
    ++requests;
    lastLength = milliseconds;
    if (!useHaptics || !OpenHaptic()) return;
    if (SDL_HapticRumblePlay(haptic, kStrength, static_cast<Uint32>(milliseconds)) != 0 &&
        !rumbleFailed) {
        rumbleFailed = true;
        Log::Warning(fmt::format("[Vibration] Rumble failed: {}", SDL_GetError()));
    }
}

void Vibration::UseHaptics(bool use) {
    useHaptics = use;
    if (!use) Close();
}

int Vibration::requestCount() {
    return requests;
}

int Vibration::lastMilliseconds() {
    return lastLength;
}

void Vibration::ResetCounters() {
    requests = 0;
    lastLength = 0;
}

void Vibration::Close() {
    if (haptic) {
        SDL_HapticClose(haptic);
        haptic = nullptr;
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }
    // Reset even when no device was open, so that a failed search can be repeated.
    looked = false;
}

}  // namespace platform
