#pragma once
// ChestPlan: a chest seen from the front, with its animations: idle (a little rattle and a
// glint), open (the lid flips up, light and coins rise; the last pose holds) and win (open,
// bouncing, the coins and the light pulsing; loops).
//
// Bones: root, base, lid, coins, glow, sparkle.

#include <string>

#include "PropPainter.h"
#include "Rig.h"

namespace figuregen {

struct ChestDescription {
    std::string name, comment;
    float size = 1;
    float width = 0.8f, baseH = 0.42f, lidH = 0.28f;
    ChestLook look;
};

class ChestPlan {
public:
    static Rig Build(const ChestDescription& desc);
};

}  // namespace figuregen
