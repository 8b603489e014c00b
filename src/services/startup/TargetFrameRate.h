#pragma once
// The frame rate the game asks of the platform. GameManager sets it at start-up; the
// application reads it as the cap of its window's frame loop. 0 or less asks for the
// platform's default.

class TargetFrameRate {
public:
    TargetFrameRate() = delete;

    static constexpr int DEFAULT = 60;

    static void Request(int framesPerSecond) { requested = framesPerSecond; }
    static int Requested() { return requested; }
    // What the loop should hold to: the request, or the default when none was made.
    static int Effective() { return requested > 0 ? requested : DEFAULT; }

private:
    static inline int requested = 0;
};
