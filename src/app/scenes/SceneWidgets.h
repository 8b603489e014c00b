#pragma once
// Small builders the game's scenes share: a camera, a screen canvas, panels, labels, buttons,
// and the start-up splash (shown by the start-up scene and by the scene loader's cover, so
// the one turns into the other without a visible change).

#include <functional>
#include <string_view>

#include "platform/core/Math.h"

namespace platform {
class Button;
class Image;
class Object;
class RectTransform;
class Scene;
class Text;
}  // namespace platform

namespace app {

// The palette of our pictures (assets/sprites/PALETTE.md).
namespace colors {
inline constexpr unsigned kInk = 0x2b2233;
inline constexpr unsigned kSky = 0x8fd3ff;
inline constexpr unsigned kSkyLight = 0xd7f0ff;
inline constexpr unsigned kGreen = 0x5cc04a;
inline constexpr unsigned kBlue = 0x3d8cf0;
inline constexpr unsigned kStoneDark = 0x6f6786;
inline constexpr unsigned kGoldLight = 0xffe58a;
inline constexpr unsigned kNight = 0x2a3566;
}  // namespace colors

void AddCamera(platform::Scene& scene, platform::Color background);
// A root canvas object in the scene (reference 1080 x 1920, matching width).
platform::Object* AddCanvas(platform::Scene& scene, std::string_view name, int sortingOrder);
// A canvas on a template or any object's child.
platform::Object* AddCanvasChild(platform::Object* parent, std::string_view name, int sortingOrder);
// A solid panel filling its parent.
platform::Image* AddFullPanel(platform::Object* parent, std::string_view name,
                              platform::Color color);
// A centred label `height` units tall, `y` units above the middle of its parent.
platform::Text* AddLabel(platform::Object* parent, std::string_view name, std::string_view text,
                         float fontSize, float y, platform::Color color = platform::Color::White());
// A rounded-looking coloured button with a caption, centred `y` above the middle.
platform::Button* AddButton(platform::Object* parent, std::string_view name,
                            std::string_view caption, platform::Vector2 size, float y,
                            platform::Color color, std::function<void()> onClick);
// A button in the top-left corner that goes back to the home screen through the loader.
platform::Button* AddHomeButton(platform::Object* canvas);
// The splash: sky, the game's title, the logo picture and a "Loading" line.
void AddSplash(platform::Object* parent);

}  // namespace app
