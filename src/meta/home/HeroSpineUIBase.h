#pragma once
// HeroSpineUIBase: the hero as a figure on a screen, dressed in what the player wears: the
// worn skin's colour over his slots and the worn armor's skin added to his figure.

#include <string>

#include "data/ItemID.h"
#include "meta/home/SpineUIBase.h"
#include "platform/core/ChildRef.h"
#include "platform/core/Component.h"

class HeroSpineUIBase : public platform::Cloneable<HeroSpineUIBase> {
public:
    platform::ChildRef<SpineUIBase> spineBase{""};

    void SetSkinByColor(platform::Color color);
    void AddSkin(const std::string& name);
    // Tints with the colour of the skin `skinID` and puts on the skin of the armor `armorID`
    // in place of any armor worn before (catalogue entries; an unknown one is logged and left
    // off). Either part alone: DressSkin, DressArmor.
    void Dress(ItemID skinID, ItemID armorID);
    void DressSkin(ItemID skinID);
    void DressArmor(ItemID armorID);
    // Dress() with the live player's worn skin and armor.
    void ShowWorn();

    SpineUIBase* Spine() const { return spineBase.Get(this); }
};
