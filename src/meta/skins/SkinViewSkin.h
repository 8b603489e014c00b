#pragma once
// SkinViewSkin: a skin's cell, a small hero in the skin's colour. While shown it follows the
// worn skin, so buying or wearing redraws the cell of the old and of the new skin.

#include "foundation/events/EventKey.h"
#include "meta/home/SpineUIBase.h"
#include "meta/skins/SkinView.h"

class SkinViewSkin : public platform::Cloneable<SkinViewSkin, SkinView> {
public:
    platform::ChildRef<SpineUIBase> spineBase{"Select/Figure"};

    void OnEnable() override;
    void OnDisable() override;

protected:
    ItemID WornID(const PlayerData& player) const override;
    void Wear(PlayerData& player) const override;
    const Price* PriceOf(const ::ItemData& entry) const override;
    void ShowLook(const ::ItemData& entry) override;

private:
    void OnSkinChange(const Tarvo::Base::Events::EventKey::EventSkinChange& evt);
};
