#pragma once
// A region attachment: one flat SVG part placed on a bone. Its pivot (a point of the picture,
// 0..1 from the bottom-left corner) sits at (x, y) in bone space, turned and scaled there.

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Transform.h"

namespace platform {

struct RegionAttachment {
    std::string name;  // the name slots and skins know it by
    std::string path;  // asset path of the picture: "sprites/demo_hero/head.svg"
    float x = 0, y = 0;
    float rotation = 0;  // degrees, counter-clockwise
    float scaleX = 1, scaleY = 1;
    float width = 1, height = 1;  // size in units at scale 1
    Vector2 pivot{0.5f, 0.5f};
    Color color;

    // Unit square of the picture -> bone space; kept up to date by UpdateOffset().
    Affine offset;
    // How far the picture reaches from its bone's origin, in bone units (its farthest corner).
    float reach = 0;

    void UpdateOffset() {
        Affine place = Affine::TRS({x, y, 0}, rotation, {scaleX, scaleY, 1});
        Affine size{width, 0, 0, height, -pivot.x * width, -pivot.y * height, 0};
        offset = place * size;
        reach = 0;
        for (Vector3 corner : {Vector3{0, 0}, Vector3{1, 0}, Vector3{0, 1}, Vector3{1, 1}}) {
            Vector3 p = offset.Apply(corner);
            reach = std::max(reach, std::hypot(p.x, p.y));
        }
    }
};

}  // namespace platform
