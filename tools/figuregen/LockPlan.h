#pragma once
// LockPlan: the chained lock of a locked floor, with its animations: idle (the padlock swings
// a little on its chains) and unlock (a shake, the shackle springs open, the padlock drops and
// fades, the chains fall apart and fade).
//
// Bones: root, chain_a, chain_b, lock, shackle, sparkle.

#include <string>

#include "Rig.h"

namespace figuregen {

struct LockDescription {
    std::string name, comment;
    float size = 1;
    std::string metal, dark, chain;
};

class LockPlan {
public:
    static Rig Build(const LockDescription& desc);
};

}  // namespace figuregen
