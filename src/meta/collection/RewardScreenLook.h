#pragma once
// The look the reward screens share (quests, daily calendar, wheel, lucky prize): the level
// popups' dimmed panel with its title ribbon and pop-in, a close button in the panel's corner,
// the prize label (icon and amount) and the red badge the home screen's buttons wear while a
// reward waits.

#include <string_view>

#include "platform/core/Math.h"

namespace platform {
class Button;
class Object;
class Text;
}  // namespace platform
class FrameBase;
class ItemStackView;

namespace RewardScreenLook {

// The dim, the panel ("Panel", `size`) with `title` on its ribbon and the close button
// ("Panel/Close"); the panel pops in when the frame shows. Returns the panel.
platform::Object* AddScreen(FrameBase* frame, platform::Object* root, std::string_view title,
                            platform::Vector2 size);
// Wires the panel's close button to hide the frame (the frame held weakly); for Awake.
void WireClose(FrameBase* frame);
// A prize label: the item's icon ("Icon") over its amount ("Amount"), `size` wide and tall.
ItemStackView* AddStackLabel(platform::Object* parent, const char* name, platform::Vector2 size,
                             platform::Vector2 position, float fontSize);
// A wide button of the game's pictures with a caption.
platform::Button* AddWideButton(platform::Object* parent, const char* name,
                                std::string_view caption, std::string_view picture,
                                platform::Vector2 size, platform::Vector2 position);
// The red badge ("Badge") in the top-right corner of a button, hidden until lit.
platform::Object* AddBadge(platform::Object* button);

}  // namespace RewardScreenLook
