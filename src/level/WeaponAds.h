#pragma once
// WeaponAds: a weapon offered on a grown floor for a rewarded video. It shows the offered
// weapon's icon and stands for that weapon's kind once shown.

#include "data/CharData.h"
#include "level/Weapon.h"
#include "platform/core/ChildRef.h"
#include "platform/render/SpriteRenderer.h"

class WeaponAds : public PieceClass<WeaponAds, Weapon> {
public:
    platform::ChildRef<platform::SpriteRenderer> spritRender{"display"};
    CharData weaponInfo;
    platform::Ref<Weapon> weaponData;  // the offered kind's template

    ::CharID CharID() const override;
    void Show(int power, FloorBase* floor) override;
    std::string NameWeapon() const override;
    std::string NameIdle() const override;
    // Asks for a rewarded video; the piece is taken only when it paid out.
    void Equipment(std::function<void(bool)> callback) override;
};
