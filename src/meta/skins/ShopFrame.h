#pragma once
// ShopFrame: the coin shop, opened from the coin counter's plus button. A rewarded video pays
// `rewardAds`, flown to the coin counter and added when it lands; a video not watched to the
// end pays nothing.

#include <string_view>

#include "data/ItemStack.h"
#include "platform/core/ChildRef.h"
#include "platform/screen/Button.h"
#include "platform/screen/Text.h"
#include "ui/frames/FrameBase.h"

class ShopFrame : public platform::Cloneable<ShopFrame, FrameBase> {
public:
    static constexpr std::string_view TEMPLATE_NAME = "ShopFrame";

    platform::ChildRef<platform::Button> btn_AdsCoin{"Panel/AdsCoin"};
    platform::ChildRef<platform::Button> btn_Close{"Panel/Close"};
    platform::ChildRef<platform::Text> txt_Reward{"Panel/Reward"};
    ItemStack rewardAds{ItemID::COIN, 300};

    static void Register();
    static platform::Object* BuildTemplate();

    void OnAdsCoin();

    void Awake() override;
    void OnShow(std::function<void()> onCompleted, bool instant) override;
    void Hide(std::function<void()> onCompleted = nullptr, bool instant = false) override;

private:
    void PayReward();
    void OnClose();

    bool countersLifted = false;  // moved off the panel in a level while the shop shows
};
