#pragma once
// QuadrupedPlan: the four-legged body plan (the buffalo, the little rabbit), with its own
// enemy animations: idle, attack (a charge; "hit_mid" at the blow, "end_top" right after),
// hit, hit_high, hit_middle, hit_low, die, win.
//
// Bones: root, body, head, leg_{front,back}_{near,far}_{upper,lower}, tail, and for long ears
// ear_{front,back}.

#include <string>

#include "Rig.h"

namespace figuregen {

enum class BeastHead { Buffalo, Bunny };

struct QuadrupedDescription {
    std::string name, comment;
    bool facesLeft = true;
    float size = 1;
    BeastHead head = BeastHead::Buffalo;
    float bodyLen = 0.9f, bodyH = 0.55f, legLen = 0.38f, headSize = 0.55f, limb = 0.13f;
    std::string fur, belly, horn, hoof, muzzle;
    bool puffTail = false;
};

class QuadrupedPlan {
public:
    static Rig Build(const QuadrupedDescription& desc);
};

}  // namespace figuregen
