#pragma once
// CastleMainSkin: dresses the hero of the castle as the player wears him: the colour of his
// skin and his armor, now and whenever either changes while the castle shows.

#include "foundation/events/EventKey.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class HeroSpine;

class CastleMainSkin : public platform::Cloneable<CastleMainSkin> {
public:
    platform::Ref<HeroSpine> hr_Spine;  // found on the object or below it when not set

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    HeroSpine* Spine();
    void ApplySkin(ItemID skinID);
    void ApplyArmor(ItemID armorID);
    void OnSkinChange(const Tarvo::Base::Events::EventKey::EventSkinChange& e);
    void OnArmorChange(const Tarvo::Base::Events::EventKey::EventArmorChange& e);
};
