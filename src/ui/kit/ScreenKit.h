#pragma once
// The builders every screen uses for its objects: a camera, a canvas, panels, labels and
// buttons in the game's look (Palette.h). A frame's template is built with them beside the
// frame's class; a scene builder only lists the templates it needs.

#include <functional>
#include <string_view>

#include "platform/core/Math.h"

namespace platform {
class Button;
class Image;
class Object;
class Scene;
class Text;
}  // namespace platform

namespace ScreenKit {

void AddCamera(platform::Scene& scene, platform::Color background);
// A root canvas object in the scene (reference 1080 x 1920, matching width).
platform::Object* AddCanvas(platform::Scene& scene, std::string_view name, int sortingOrder);
// A canvas on a template or any object's child.
platform::Object* AddCanvasChild(platform::Object* parent, std::string_view name, int sortingOrder);
// A solid panel filling its parent, and under the safe-area insets when its parent fills the
// screen.
platform::Image* AddFullPanel(platform::Object* parent, std::string_view name,
                              platform::Color color);
// A centred bold label with an ink outline, `y` units above the middle of its parent.
platform::Text* AddLabel(platform::Object* parent, std::string_view name, std::string_view text,
                         float fontSize, float y, platform::Color color = platform::Color::White());
// What every button the kit makes gets besides its look (the game's click sound); set once
// at start-up, before the first template is built. Empty: nothing more.
void SetButtonDecorator(std::function<void(platform::Button&)> decorate);
// A button on `o`, whose own pictures are its face: the kit's pressed look and the decorator.
platform::Button* MakeButton(platform::Object* o);
// A button with an ink frame, a coloured face and a caption, centred `y` above the middle.
platform::Button* AddButton(platform::Object* parent, std::string_view name,
                            std::string_view caption, platform::Vector2 size, float y,
                            platform::Color color, std::function<void()> onClick);
// A picture button: `picture` ("sprites/ui/button_round_blue") as its face with `symbol` (a
// picture, may be empty) on top, its middle at `position` from `anchor` of its parent.
platform::Button* AddPictureButton(platform::Object* parent, std::string_view name,
                                   std::string_view picture, std::string_view symbol,
                                   platform::Vector2 size, platform::Vector2 anchor,
                                   platform::Vector2 position, std::function<void()> onClick);
// The video badge in the top-right corner of a button paid by a rewarded video.
void AddAdBadge(platform::Object* button);
// Places an element's middle at `position` from the point `anchor` (0..1) of its parent.
void Place(platform::Object* element, platform::Vector2 anchor, platform::Vector2 position);
// The scene's floating notice (TextNotify), over what `canvas` holds so far.
void AddNotice(platform::Object* canvas);
// A button in the top-left corner that goes back to the home screen through the loader.
platform::Button* AddHomeButton(platform::Object* canvas);

}  // namespace ScreenKit
