#pragma once
// HeroOutfits: the skins of the hero figure. Each armor of the item catalogue is a skin named
// after it ("Armor_0" .. "Armor_4"), each weapon kind a skin named after its piece kind
// ("W_Kiem1" ...). A weapon skin puts the weapon in the right hand (slot weapon_r) or, for
// the long guns, the left hand (weapon_l), plus the gun's muzzle flash.

#include <string>
#include <vector>

#include "HumanoidDescription.h"
#include "Rig.h"
#include "WeaponPictures.h"

namespace figuregen {

class HeroOutfits {
public:
    static void AddArmors(Rig& rig, const HumanoidDescription& desc);
    static void AddWeapons(Rig& rig, const HumanoidDescription& desc,
                           const WeaponPictures& weapons);
    static bool IsLeftHanded(const std::string& weapon);
    // The hero's slots that keep their own colours when a skin tints him (skin, hair, armor,
    // weapons); his cloth takes the tint. Slots named with "eff" are left alone anyway.
    static const std::vector<std::string>& TintIgnoredSlots();
};

}  // namespace figuregen
