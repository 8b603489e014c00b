#pragma once
// CoinChest: the floating "+10" over an opened chest or emerald. It rises and fades out over
// timeDisable seconds while its reward flies from it to the coin or key counter; the reward is
// added to the player record when that flight lands.

#include <string>

#include "data/ItemStack.h"
#include "platform/core/ChildRef.h"
#include "platform/core/Component.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "ui/common/RunningTween.h"

class CoinChest : public platform::Cloneable<CoinChest> {
public:
    static constexpr const char* TEMPLATE_NAME = "CoinChest";

    float timeDisable = 1;
    float speed = 1;  // units risen per second of the fade
    platform::ChildRef<platform::SpriteRenderer> sprite{"sprite"};
    platform::ChildRef<platform::TextRenderer> text{"text"};
    ItemStack reward;

    void Active(ItemStack reward);
    // Flies the reward from a world point to its counter and adds it to the live player record
    // (nothing without one) when it lands; at once when no flight can be made.
    static void Pay(const ItemStack& reward, platform::Vector3 from);
    void OnDisable() override;

    // Builds the label's template (an icon and a number).
    static platform::Object* BuildTemplate();

private:
    Vesko::Engine::UI::RunningTween tween;
};
