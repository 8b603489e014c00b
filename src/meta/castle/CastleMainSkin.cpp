/*
 * Keeps the castle hero's figure in step with the player's chosen skin and armor. Start applies
 * both once, and the two event handlers apply the one that changed. The item IDs come from the
 * player data and are turned into a colour or a skin name through the item data.
 */
#include "meta/castle/CastleMainSkin.h"

#include "data/ArmorItemData.h"
#include "data/DataManager.h"
#include "data/SkinItemData.h"
#include "foundation/singleton/SceneLookup.h"
#include "level/HeroSpine.h"
#include "platform/core/Object.h"

using Tarvo::Base::Events::EventDispatcher;
using Tarvo::Base::Events::EventKey;

// Looks the figure up on first use and keeps it in hr_Spine; the result can be null, so callers
// test it.
HeroSpine* CastleMainSkin::Spine() {
    if (!hr_Spine) hr_Spine = gameObject()->GetComponentInChildren<HeroSpine>(true);
    return hr_Spine.Get();
}

void CastleMainSkin::Start() {
    DataManager* data = SceneLookup::Find<DataManager>();
    if (!data) return;
    ApplySkin(data->PlayerData().SkinID);
    ApplyArmor(data->PlayerData().ArmorID);
}

// Paired with OnDisable, so a disabled hero does not react to changes.
void CastleMainSkin::OnEnable() {
    EventDispatcher::AddListener<EventKey::EventSkinChange>(this, &CastleMainSkin::OnSkinChange);
    EventDispatcher::AddListener<EventKey::EventArmorChange>(this, &CastleMainSkin::OnArmorChange);
}

void CastleMainSkin::OnDisable() {
    EventDispatcher::RemoveListener<EventKey::EventSkinChange>(this, &CastleMainSkin::OnSkinChange);
    EventDispatcher::RemoveListener<EventKey::EventArmorChange>(this,
                                                                &CastleMainSkin::OnArmorChange);
}

// The event serves only as a signal: the ID is read again from the player data.
void CastleMainSkin::OnSkinChange(const EventKey::EventSkinChange&) {
    if (DataManager* data = SceneLookup::Find<DataManager>()) ApplySkin(data->PlayerData().SkinID);
}

void CastleMainSkin::OnArmorChange(const EventKey::EventArmorChange&) {
    if (DataManager* data = SceneLookup::Find<DataManager>())
        ApplyArmor(data->PlayerData().ArmorID);
}

void CastleMainSkin::ApplySkin(ItemID skinID) {
    DataManager* data = SceneLookup::Find<DataManager>();
    HeroSpine* spine = Spine();
    if (!data || !spine) return;
    // An ID whose item is missing or is not a skin gives null from the cast, and the figure keeps
    // its present look.
    if (auto* skin = dynamic_cast<const SkinItemData*>(data->GetItemDataByID(skinID)))
        spine->SetSkinByColor(skin->Color());
}

void CastleMainSkin::ApplyArmor(ItemID armorID) {
    DataManager* data = SceneLookup::Find<DataManager>();
    HeroSpine* spine = Spine();
    if (!data || !spine) return;
    auto* armor = dynamic_cast<const ArmorItemData*>(data->GetItemDataByID(armorID));
    // Armor without a skin name also leaves the figure as it is.
    if (armor && !armor->NameArmor().empty()) spine->SetSkin({armor->NameArmor()});
}
