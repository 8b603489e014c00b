#pragma once
// Material: what a renderer multiplies into its drawing: a colour (alpha included) and a
// texture offset in picture units (0..1 wraps once), for scrolling textures.

#include "platform/core/Math.h"

namespace platform {

struct Material {
    Color color = Color::White();
    Vector2 mainTextureOffset;

    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }
    bool operator==(const Material&) const = default;
};

}  // namespace platform
