/*
 * Draws one bag slot as empty, in use or usable, and sends a press of its use button to the panel
 * with the slot's current kind.
 */
#include "level_screens/BagView.h"

#include "level/PieceFactory.h"
#include "level/Weapon.h"
#include "level_screens/BagPanel.h"
#include "platform/core/Object.h"
#include "platform/render/Sprites.h"
#include "ui/kit/Palette.h"

void BagView::Awake() {
    platform::Ref<BagView> self(this);
    if (platform::Button* use = btn_Use.Get(this))
        use->onClick.AddListener([self] {
            if (!self) return;
            // IDWeapon is read at the press, so the one listener added in Awake serves each later
            // Show.
            if (BagPanel* panel = self->bagPanel.Get()) panel->UseWeapon(self->IDWeapon);
        });
}

void BagView::Show(CharID charID, CharID heroWeapon) {
    IDWeapon = charID;
    auto* weapon =
        charID == CharID::NONE ? nullptr : dynamic_cast<Weapon*>(PieceFactory::TemplateOf(charID));
    // The weapon test comes first, so NONE in both slot and hand counts as EMPTY and not IN_USE.
    look = !weapon ? Look::EMPTY : charID == heroWeapon ? Look::IN_USE : Look::USABLE;
    if (platform::Image* bg = imgBG.Get(this))
        bg->color =
            platform::Color::FromHex(look == Look::IN_USE ? Palette::BAG_IN_USE : Palette::WHITE);
    if (platform::Image* icon = imgIcon.Get(this)) {
        // An empty slot keeps its former picture; the next line hides the icon object instead.
        if (weapon) icon->overrideSprite = platform::Sprites::Load(weapon->Icon());
        icon->gameObject()->SetActive(look != Look::EMPTY);
    }
    if (platform::Button* use = btn_Use.Get(this))
        use->gameObject()->SetActive(look == Look::USABLE);
}
