#pragma once
// GamePanelWeapon: the HUD's weapon-for-a-video block. From the fifth level on it offers a weapon
// drawn from `lstWeapon`; after a rewarded video the weapon's icon flies to the hero, who takes
// it with his level's starting power on top. Used, the block stays hidden until the next level
// loads. Level play also asks it for the weapon an advertised weapon piece stands for.

#include <vector>

#include "data/CharData.h"
#include "foundation/events/EventKey.h"
#include "platform/core/ChildRef.h"
#include "platform/core/Component.h"
#include "platform/screen/Button.h"
#include "platform/screen/Image.h"

namespace platform {
class Object;
}

class GamePanelWeapon : public platform::Cloneable<GamePanelWeapon> {
public:
    // The power of a drawn weapon piece.
    static constexpr int OFFER_POWER = 10;
    // The block shows once the saved level is past this one.
    static constexpr int SHOWN_AFTER_LEVEL = 3;

    // The weapon kinds the block offers; the default is every sword, axe and hammer kind.
    std::vector<CharID> lstWeapon = DefaultWeapons();
    platform::ChildRef<platform::Image> icon{"Block/Button/Symbol"};
    platform::ChildRef<platform::Button> btnWeapon{"Block/Button"};
    platform::ChildRef<platform::Transform> obj{"Block"};
    CharID weapon = CharID::NONE;  // the weapon offered now

    // Builds the block (object "Weapon") under a HUD template.
    static platform::Object* BuildBlock(platform::Object* parent);

    // A weapon piece: a kind drawn from `lstWeapon` (the first default when empty), power 10.
    CharData GetCharData() const;
    // The same draw without a block in the scene (tests, tools), from the default list.
    static CharData GetCharDataOf(const GamePanelWeapon* bar);
    static std::vector<CharID> DefaultWeapons();

    platform::Button* BtnWeapon() const { return btnWeapon.Get(this); }
    bool Offered() const;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
    void OnLoadLevel(const Tarvo::Base::Events::EventKey::LoadLevel& e);
    void OnWeaponButton();
    void OnAdResult(bool paid);
    void FlyToHero();
};
