#pragma once
// Sprites by asset path. "sprites/demo/coin" finds sprites/demo/coin.svg or .png under the
// assets folder. SVG pictures are rasterised when drawn, at the pixel size needed (and cached
// per size), so they stay sharp at any scale. A missing or broken picture is logged once and
// gives the placeholder (a magenta/black checker), never a crash.

#include <string>
#include <string_view>

#include "platform/render/Sprite.h"

namespace platform {

class Sprites {
public:
    static Sprite Load(std::string_view path, float pixelsPerUnit = 100,
                       Vector2 pivot = {0.5f, 0.5f}, SpriteBorder border = {});
    // A region of an already loaded picture.
    static Sprite FromRegion(const Sprite& picture, Rect rect, Vector2 pivot = {0.5f, 0.5f});
    static Sprite Placeholder(float pixelsPerUnit = 100);
    // A white disc with a soft edge, 64 pixels across (particles, dots).
    static Sprite Circle(float pixelsPerUnit = 64);
    // The asset path a picture was loaded from ("" for built-in pictures).
    static std::string PathOf(TextureId texture);
};

}  // namespace platform
