#pragma once
// HumanoidPlan: the two-legged body plan. Builds a figure's bones, slots and parts from its
// description; the hero, the enemies that walk, the princess and the castle people share it.
//
// Bones: root, hip, torso, head, arm_{front,back}_{upper,lower}, hand_{front,back},
// weapon_r (right hand, front), weapon_l (left hand, back), leg_{front,back}_{upper,lower},
// and where the description asks: arm<k>_{front,back}_{upper,lower}, tail, wing_{near,far},
// ear_{front,back}.

#include "HumanoidDescription.h"
#include "Rig.h"
#include "WeaponPictures.h"

namespace figuregen {

class HumanoidPlan {
public:
    static HumanoidBody Measure(const HumanoidDescription& desc);
    static Rig Build(const HumanoidDescription& desc, const WeaponPictures& weapons);
};

}  // namespace figuregen
