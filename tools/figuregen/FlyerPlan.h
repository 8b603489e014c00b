#pragma once
// FlyerPlan: the blob and flying body plan (the big-eyed blob, the butterfly, the flying
// head), with its own enemy animations: idle, attack ("hit_mid" at the blow, "end_top" right
// after), hit, hit_high, hit_middle, hit_low, die, win.
//
// Bones: root, body, and as the kind needs: wing_{near,far}, eye, foot_{front,back},
// arm_{front,back}.

#include <string>

#include "Rig.h"

namespace figuregen {

enum class FlyerKind { Blob, Butterfly, Head };

struct FlyerDescription {
    std::string name, comment;
    FlyerKind kind = FlyerKind::Blob;
    bool facesLeft = true;
    float size = 1;
    float hover = 0;  // height of the body's base above the floor
    std::string body, belly, wing, edge, eye;
};

class FlyerPlan {
public:
    static Rig Build(const FlyerDescription& desc);
};

}  // namespace figuregen
