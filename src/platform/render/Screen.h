#pragma once
// The size of the drawing surface in pixels (the window's drawable, or the headless size).
// Screen positions everywhere (Input, screen-space drawing) use these pixels, origin bottom-left.
// The safe area is the part a phone's notch, rounded corners and system bars leave clear.

#include "platform/render/Rect.h"

namespace platform {

// Pixels from each edge that controls and numbers keep out of.
struct ScreenInsets {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const ScreenInsets&) const = default;
};

class Screen {
public:
    static int width();
    static int height();
    // Set by the window backend when the window changes, and by headless runs and tests.
    static void SetSize(int width, int height);
    // Drawable pixels per window point (2 on a typical high-DPI screen).
    static float dpiScale();
    static void SetDpiScale(float scale);
    // The clear part of the screen, in the same pixels; the whole screen without insets.
    static Rect safeArea();
    static ScreenInsets safeInsets();
    // From the phone (or `--safe-area`); negative insets count as 0.
    static void SetSafeInsets(ScreenInsets insets);
};

}  // namespace platform
