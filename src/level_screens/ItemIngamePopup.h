#pragma once
// ItemIngamePopup: a world-space popup of an item won on the board (its icon and amount) that
// rises one unit over half a second and is then destroyed.

#include <string>

#include "data/ItemStack.h"
#include "platform/core/ChildRef.h"
#include "platform/core/Component.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "ui/common/RunningTween.h"

class ItemIngamePopup : public platform::Cloneable<ItemIngamePopup> {
public:
    static constexpr float RISE = 1;  // world units
    static constexpr float RISE_SECONDS = 0.5f;

    platform::ChildRef<platform::SpriteRenderer> imgIcon{"Icon"};
    platform::ChildRef<platform::TextRenderer> txtAmount{"Amount"};
    std::string amountFormat = "0";  // as ItemListener's format

    // The item's icon and amount, each on its display when there is one.
    void Show(const ItemStack& item);
    // Rises, then destroys the popup; a rise already running is dropped first.
    void Push();

    void OnDisable() override;

private:
    Vesko::Engine::UI::RunningTween animTween;
};
