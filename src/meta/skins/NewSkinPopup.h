#pragma once
// NewSkinPopup: offers one skin for a rewarded video. Watched to its reward, the skin is given
// and worn at once; closing the offer shows an interstitial and hides the popup.

#include <string>
#include <string_view>

#include "data/ItemID.h"
#include "platform/core/ChildRef.h"
#include "platform/screen/Button.h"
#include "ui/frames/FrameBase.h"

class SpineUIBase;

class NewSkinPopup : public platform::Cloneable<NewSkinPopup, FrameBase> {
public:
    static constexpr std::string_view TEMPLATE_NAME = "NewSkinPopup";

    platform::ChildRef<platform::Button> btnEquip{"Panel/Equip"};
    platform::ChildRef<platform::Button> btnClose{"Panel/Close"};
    platform::ChildRef<SpineUIBase> skeletonGraphic{"Panel/Hero"};
    ItemID id = ItemID::NONE;
    std::string name;

    static void Register();
    static platform::Object* BuildTemplate();

    // The skin offered: `skinName` is the figure's skin to show (may be empty: the figure's
    // own), `a` the skin item given, whose colour the figure takes.
    void SetSkin(std::string_view skinName, ItemID a);
    void WatchAds();

    void Awake() override;

private:
    void OnClose();
    void GiveSkin();
};
