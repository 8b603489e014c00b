#pragma once
// Frame clocks: scaled and unscaled deltas, the time scale, and real time since start.
// Advanced once per frame by the engine; in headless runs only by the fixed step.

namespace platform {

namespace detail {
struct TimeState {
    double delta = 0, unscaledDelta = 0, scale = 1, time = 0, unscaledTime = 0, realtime = 0;
    int frames = 0;
};
}  // namespace detail

class Time {
public:
    static float deltaTime() { return static_cast<float>(s_.delta); }
    static float unscaledDeltaTime() { return static_cast<float>(s_.unscaledDelta); }
    static float timeScale() { return static_cast<float>(s_.scale); }
    static void SetTimeScale(float scale) { s_.scale = scale < 0 ? 0 : scale; }
    static float time() { return static_cast<float>(s_.time); }
    static double timeAsDouble() { return s_.time; }
    static float unscaledTime() { return static_cast<float>(s_.unscaledTime); }
    static double unscaledTimeAsDouble() { return s_.unscaledTime; }
    // Seconds since start of the process (of the engine), unaffected by the time scale.
    static float realtimeSinceStartup() { return static_cast<float>(s_.realtime); }
    static double realtimeAsDouble() { return s_.realtime; }
    static int frameCount() { return s_.frames; }
    // Longest frame step the scaled and unscaled clocks take (a long stall does not jump).
    static constexpr double maximumDeltaTime = 1.0 / 3.0;

    static void Reset() { s_ = {}; }
    static void Advance(double realDelta);

private:
    static inline detail::TimeState s_{};
};

}  // namespace platform
