#pragma once
// HandPlan: the tutorials' pointing hand, index finger up, the fingertip at the figure's
// origin (the point that presses). Animations: idle (a slow float while it slides) and tap
// (the finger presses down and springs back).
//
// Bones: root, hand.

#include <string>

#include "Rig.h"

namespace figuregen {

struct HandDescription {
    std::string name, comment;
    float size = 1;
    std::string skin, shade, cuff;
};

class HandPlan {
public:
    static Rig Build(const HandDescription& desc);
};

}  // namespace figuregen
