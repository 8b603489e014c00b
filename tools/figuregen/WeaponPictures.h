#pragma once
// WeaponPictures: where a figure's weapon picture comes from. The shared weapon pictures
// ("sprites/weapons/<name>.svg", pointing up, held at the bottom middle) are used when they
// exist; otherwise WeaponPainter draws one into the figure's own folder.

#include <string>

#include "Rig.h"

namespace figuregen {

struct WeaponPart {
    std::string path;  // for Rig::Part::path
    float width = 0, height = 0;
    float gripY = 0;  // the pivot: where the hand holds it, 0..1 up the picture
    bool gun = false;
};

class WeaponPictures {
public:
    // Shared pictures are drawn at one pixel scale; this many pixels make a unit.
    static constexpr float kSharedPixelsPerUnit = 480;

    explicit WeaponPictures(std::string assetsDir) : assetsDir_(std::move(assetsDir)) {}

    // The weapon `name` ("W_Bua2", "Trident") at `scale` times its usual size; a picture drawn
    // here is added to `rig`.
    WeaponPart Use(Rig& rig, const std::string& name, float scale) const;

private:
    std::string assetsDir_;
};

}  // namespace figuregen
