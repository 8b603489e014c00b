#pragma once
// TurtlePlan: the spiked turtle trap, with its animations: idle (head bobbing, feet
// paddling), attack (the head pulls in, then snaps out: "hit_mid" at the bite) and hit.
//
// Bones: root, shell, head, tail, leg_{front,back}_{near,far}.

#include <string>

#include "Rig.h"

namespace figuregen {

struct TurtleDescription {
    std::string name, comment;
    bool facesLeft = true;
    float size = 1;
    std::string shell, dark, skin;
};

class TurtlePlan {
public:
    static Rig Build(const TurtleDescription& desc);
};

}  // namespace figuregen
