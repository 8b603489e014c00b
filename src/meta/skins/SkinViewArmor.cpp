/*
 * Fits the shared cell flow to armors: ArmorID decides what is worn, and the price comes from the
 * ArmorItemData entry. The change listener lives between OnEnable and OnDisable.
 */
#include "meta/skins/SkinViewArmor.h"

#include "data/ArmorItemData.h"
#include "data/PlayerData.h"
#include "foundation/events/EventDispatcher.h"

using Tarvo::Base::Events::EventDispatcher;
using Tarvo::Base::Events::EventKey;

void SkinViewArmor::OnEnable() {
    EventDispatcher::AddListener<EventKey::EventArmorChange>(this, &SkinViewArmor::OnArmorChange);
}

void SkinViewArmor::OnDisable() {
    EventDispatcher::RemoveListener<EventKey::EventArmorChange>(this,
                                                                &SkinViewArmor::OnArmorChange);
}

void SkinViewArmor::OnArmorChange(const EventKey::EventArmorChange& evt) {
    // NONE is ruled out first, or an empty cell would match a change from or to no armor.
    if (ItemId() != ItemID::NONE && (evt.IDBefor == ItemId() || evt.IDAfter == ItemId())) Show();
}

ItemID SkinViewArmor::WornID(const PlayerData& player) const {
    return player.ArmorID;
}

void SkinViewArmor::Wear(PlayerData& player) const {
    player.SetArmorID(ItemId());
}

const Price* SkinViewArmor::PriceOf(const ::ItemData& entry) const {
    // An entry of another kind casts to null, which the base treats as having no price.
    auto* armor = dynamic_cast<const ArmorItemData*>(&entry);
    return armor ? &armor->Price() : nullptr;
}

void SkinViewArmor::ShowLook(const ::ItemData& entry) {
    if (platform::Image* icon = imageIcon.Get(this)) icon->sprite = entry.Icon();
}
