#pragma once
// SkinViewArmor: an armor's cell, the armor's icon. While shown it follows the worn armor, so
// buying or wearing redraws the cell of the old and of the new armor.

#include "foundation/events/EventKey.h"
#include "meta/skins/SkinView.h"
#include "platform/screen/Image.h"

class SkinViewArmor : public platform::Cloneable<SkinViewArmor, SkinView> {
public:
    platform::ChildRef<platform::Image> imageIcon{"Select/Icon"};

    void OnEnable() override;
    void OnDisable() override;

protected:
    ItemID WornID(const PlayerData& player) const override;
    void Wear(PlayerData& player) const override;
    const Price* PriceOf(const ::ItemData& entry) const override;
    void ShowLook(const ::ItemData& entry) override;

private:
    void OnArmorChange(const Tarvo::Base::Events::EventKey::EventArmorChange& evt);
};
