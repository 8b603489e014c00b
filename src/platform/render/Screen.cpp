/*
 * Forwards every call to the RenderSystem of the current engine, which holds the values, so an
 * engine must be current. The checks happen there too: a size of zero or less is ignored with a
 * warning, keeping the old one.
 */
#include "platform/render/Screen.h"

#include "platform/render/RenderSystem.h"

namespace platform {

int Screen::width() {
    return RenderSystem::Get().screenWidth();
}
int Screen::height() {
    return RenderSystem::Get().screenHeight();
}
void Screen::SetSize(int width, int height) {
    RenderSystem::Get().SetScreenSize(width, height);
}
float Screen::dpiScale() {
    return RenderSystem::Get().dpiScale();
}
void Screen::SetDpiScale(float scale) {
    RenderSystem::Get().SetDpiScale(scale);
}
Rect Screen::safeArea() {
    return RenderSystem::Get().safeArea();
}
ScreenInsets Screen::safeInsets() {
    return RenderSystem::Get().safeInsets();
}
void Screen::SetSafeInsets(ScreenInsets insets) {
    RenderSystem::Get().SetSafeInsets(insets);
}

}  // namespace platform
