/*
 * Fits the shared cell flow to skins: SkinID decides what is worn, and both price and colour come
 * from the SkinItemData entry. The change listener lives between OnEnable and OnDisable.
 */
#include "meta/skins/SkinViewSkin.h"

#include "data/PlayerData.h"
#include "data/SkinItemData.h"
#include "foundation/events/EventDispatcher.h"

using Tarvo::Base::Events::EventDispatcher;
using Tarvo::Base::Events::EventKey;

void SkinViewSkin::OnEnable() {
    EventDispatcher::AddListener<EventKey::EventSkinChange>(this, &SkinViewSkin::OnSkinChange);
}

void SkinViewSkin::OnDisable() {
    EventDispatcher::RemoveListener<EventKey::EventSkinChange>(this, &SkinViewSkin::OnSkinChange);
}

void SkinViewSkin::OnSkinChange(const EventKey::EventSkinChange& evt) {
    // A change touches two cells at most in meaning, the one taken off and the one put on; others
    // skip the redraw, and so do empty cells.
    if (ItemId() != ItemID::NONE && (evt.IDBefor == ItemId() || evt.IDAfter == ItemId())) Show();
}

ItemID SkinViewSkin::WornID(const PlayerData& player) const {
    return player.SkinID;
}

void SkinViewSkin::Wear(PlayerData& player) const {
    player.SetSkinID(ItemId());
}

const Price* SkinViewSkin::PriceOf(const ::ItemData& entry) const {
    auto* skin = dynamic_cast<const SkinItemData*>(&entry);
    return skin ? &skin->Price() : nullptr;
}

void SkinViewSkin::ShowLook(const ::ItemData& entry) {
    auto* skin = dynamic_cast<const SkinItemData*>(&entry);
    SpineUIBase* figure = spineBase.Get(this);
    // An entry that is no skin leaves the figure as it was.
    if (skin && figure) figure->SetSkinByColor(skin->Color());
}
