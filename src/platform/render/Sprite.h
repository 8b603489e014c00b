#pragma once
// Sprite: a region of a loaded picture with a pivot, a pixels-per-unit scale and a nine-slice
// border. A plain value: copy it freely. Load one by asset path with Sprites::Load.

#include <cstdint>

#include "platform/core/Math.h"
#include "platform/render/Rect.h"

namespace platform {

// A picture known to the texture store. 0 means "no picture": the item is drawn as a solid
// colour. Built-in pictures have fixed ids; loaded ones follow.
using TextureId = uint32_t;
inline constexpr TextureId kNoTexture = 0;
inline constexpr TextureId kCircleTexture = 1;       // white disc with a soft edge
inline constexpr TextureId kPlaceholderTexture = 2;  // magenta/black checker for missing pictures

// Nine-slice border in picture pixels, measured inwards from each edge.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    constexpr bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
    constexpr bool operator==(const SpriteBorder&) const = default;
};

struct Sprite {
    TextureId texture = kNoTexture;
    Vector2 textureSize;        // natural size of the whole picture in pixels
    Rect rect;                  // region of the picture in pixels, origin bottom-left, y up
    Vector2 pivot{0.5f, 0.5f};  // 0..1 within rect; (0.5, 0.5) is the centre
    float pixelsPerUnit = 100;
    SpriteBorder border;

    explicit operator bool() const { return texture != kNoTexture; }
    bool isPlaceholder() const { return texture == kPlaceholderTexture; }
    // Size in world units when drawn at scale 1.
    Vector2 size() const {
        float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
        return {rect.width / ppu, rect.height / ppu};
    }
    // The region as texture coordinates 0..1 (y up, 0 at the bottom of the picture).
    Rect uv() const {
        if (textureSize.x <= 0 || textureSize.y <= 0) return {0, 0, 1, 1};
        return {rect.x / textureSize.x, rect.y / textureSize.y, rect.width / textureSize.x,
                rect.height / textureSize.y};
    }
    bool operator==(const Sprite&) const = default;
};

}  // namespace platform
