#pragma once
// CoinChest: the floating "+10" over an opened chest or emerald. It pays its reward into the
// inventory at once, then rises and fades out over timeDisable seconds.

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
    // Adds the reward to the live player record (nothing without one) and saves it.
    static void Pay(const ItemStack& reward);
    void OnDisable() override;

    // Builds the label's template (an icon and a number).
    static platform::Object* BuildTemplate();

private:
    Vesko::Engine::UI::RunningTween tween;
};
