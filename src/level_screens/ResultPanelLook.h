#pragma once
// The look the level's popups share (the result screens, the bonus-level offer): a dimmed
// screen, the panel with its title ribbon, and the panel popping in when the frame shows.

#include <string_view>

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

namespace platform {
class Image;
class Object;
class RectTransform;
}  // namespace platform
class FrameBase;

namespace ResultPanelLook {

platform::RectTransform* Element(platform::Object* parent, const char* name, platform::Vector2 size,
                                 platform::Vector2 position = {});
// A picture; a sprite with a nine-slice border is drawn sliced, any other keeps its shape.
platform::Image* Picture(platform::Object* parent, const char* name, platform::Sprite sprite,
                         platform::Vector2 size, platform::Vector2 position = {});
// The dim over the board and the panel ("Panel") with its ribbon and `title`; the panel.
platform::Object* AddPanel(platform::Object* root, std::string_view title);
// The panel grows in with a small overshoot each time the frame shows.
void AddPopIn(FrameBase* frame, platform::Object* root);

}  // namespace ResultPanelLook
