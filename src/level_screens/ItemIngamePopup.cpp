/*
 * Fills a popup's icon and amount from an item stack and floats it upward; the tween that moves it
 * also ends its life, because its completion destroys the game object.
 */
#include "level_screens/ItemIngamePopup.h"

#include "data/DataManager.h"
#include "foundation/singleton/SceneLookup.h"
#include "platform/core/Object.h"
#include "platform/tween/Tweens.h"
#include "ui/widgets/ItemStackView.h"

void ItemIngamePopup::Show(const ItemStack& item) {
    if (platform::SpriteRenderer* icon = imgIcon.Get(this)) {
        DataManager* data = SceneLookup::Find<DataManager>();
        const ItemData* entry = data ? data->GetItemDataByID(item.ItemID()) : nullptr;
        // An unknown ID or a missing DataManager gives an empty sprite, so no earlier icon stays.
        icon->sprite = entry ? entry->Icon() : platform::Sprite();
    }
    if (platform::TextRenderer* amount = txtAmount.Get(this))
        amount->SetText(ItemStackView::FormatAmount(item.Amount(), amountFormat));
}

void ItemIngamePopup::Push() {
    animTween.Kill();
    // The completion callback tests this reference before it touches the popup.
    platform::Ref<ItemIngamePopup> self(this);
    animTween =
        platform::Tweens::LocalMoveY(transform(), transform().localPosition.y + RISE, RISE_SECONDS)
            .OnComplete([self] {
                if (self) platform::Object::Destroy(self->gameObject());
            });
}

void ItemIngamePopup::OnDisable() {
    animTween.Kill();
}
