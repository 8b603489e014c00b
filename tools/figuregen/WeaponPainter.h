#pragma once
// WeaponPainter: the weapons in hand, drawn pointing up with the grip low in the middle and
// the business side (axe blade, gun grip and magazine) to the right: held in a right-facing
// figure's hand that side faces forward and down. Also the blow and shot effects.

#include <string>
#include <vector>

#include "Svg.h"

namespace figuregen {

struct WeaponArt {
    Svg svg{1, 1};
    float gripY = 0.15f;  // where the hand holds it, 0..1 up the picture
    bool gun = false;
};

class WeaponPainter {
public:
    // Every weapon kind the hero can carry, by its piece name ("W_Kiem1" ...).
    static const std::vector<std::string>& WeaponNames();
    static bool IsGun(const std::string& weapon);
    // The weapon of that name at `scale` times its usual size.
    static WeaponArt Draw(const std::string& weapon, float scale = 1);
    // A trident, for the demon.
    static WeaponArt Trident(float scale = 1);

    static Svg Slash(float size);
    static Svg Muzzle(float size);
    static Svg HitFlash(float size);
};

}  // namespace figuregen
