#pragma once
// The look the full-screen menus share (skins, library): a paper backdrop over the whole
// window, the title band along its top edge with the close button ("Band/Close"), the
// 1080 x 1920 panel in its middle ("Panel") for the screen's own parts, and the framed box of
// a list cell.

#include <string_view>

#include "platform/render/Sprite.h"

namespace platform {
class Object;
}

namespace MenuScreenLook {

// The backdrop and the panel with `title`; the panel.
platform::Object* AddScreen(platform::Object* root, std::string_view title);
// The framed box of a cell, drawn nine-sliced.
platform::Sprite Box();

}  // namespace MenuScreenLook
