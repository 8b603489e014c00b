#pragma once
// The size of the drawing surface in pixels (the window's drawable, or the headless size).
// Screen positions everywhere (Input, screen-space drawing) use these pixels, origin bottom-left.

namespace platform {

class Screen {
public:
    static int width();
    static int height();
    // Set by the window backend when the window changes, and by headless runs and tests.
    static void SetSize(int width, int height);
    // Drawable pixels per window point (2 on a typical high-DPI screen).
    static float dpiScale();
    static void SetDpiScale(float scale);
};

}  // namespace platform
