#pragma once
// BagView: one slot of the weapon bag. It shows a weapon kind as empty, usable (a use button)
// or in use (green, the weapon in the hero's hand).

#include "data/CharID.h"
#include "platform/core/ChildRef.h"
#include "platform/core/Ref.h"
#include "platform/screen/Button.h"
#include "platform/screen/Image.h"

class BagPanel;

class BagView : public platform::Cloneable<BagView> {
public:
    enum class Look { EMPTY, USABLE, IN_USE };

    platform::ChildRef<platform::Image> imgBG{""};
    platform::ChildRef<platform::Image> imgIcon{"Icon"};
    platform::ChildRef<platform::Button> btn_Use{"Use"};
    CharID IDWeapon = CharID::NONE;
    platform::Ref<BagPanel> bagPanel;

    // Shows `charID` (NONE, or a kind that is no weapon: an empty slot), measured against the
    // weapon in the hero's hand.
    void Show(CharID charID, CharID heroWeapon);
    Look CurrentLook() const { return look; }

    void Awake() override;

private:
    Look look = Look::EMPTY;
};
