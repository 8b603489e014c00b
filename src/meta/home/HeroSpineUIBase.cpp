/*
 * Dresses the hero's figure by passing a skin colour and an armor skin to the SpineUIBase that
 * Spine() finds. ShowWorn takes the worn ids from the player data, and DressSkin and DressArmor
 * look them up in the catalogue. A missing figure is passed over silently, while a failed lookup
 * is logged.
 */
#include "meta/home/HeroSpineUIBase.h"

#include <fmt/format.h>

#include "data/ArmorItemData.h"
#include "data/DataManager.h"
#include "data/SkinItemData.h"
#include "foundation/singleton/SceneLookup.h"
#include "platform/system/Log.h"

void HeroSpineUIBase::SetSkinByColor(platform::Color color) {
    if (SpineUIBase* spine = Spine()) spine->SetSkinByColor(color);
}

void HeroSpineUIBase::AddSkin(const std::string& name) {
    if (SpineUIBase* spine = Spine()) spine->AddSkin(name);
}

void HeroSpineUIBase::Dress(ItemID skinID, ItemID armorID) {
    DressSkin(skinID);
    DressArmor(armorID);
}

void HeroSpineUIBase::DressSkin(ItemID skinID) {
    DataManager* data = SceneLookup::Find<DataManager>();
    // The cast gives null for an item of another kind, so that is logged just like an unknown id
    // or a missing DataManager.
    auto* skin = data ? dynamic_cast<const SkinItemData*>(data->GetItemDataByID(skinID)) : nullptr;
    if (skin)
        SetSkinByColor(skin->Color());
    else
        platform::Log::Error(
            fmt::format("[HeroSpineUIBase] No skin {} to dress in", static_cast<int>(skinID)));
}

void HeroSpineUIBase::DressArmor(ItemID armorID) {
    DataManager* data = SceneLookup::Find<DataManager>();
    auto* armor =
        data ? dynamic_cast<const ArmorItemData*>(data->GetItemDataByID(armorID)) : nullptr;
    if (!armor) {
        platform::Log::Error(
            fmt::format("[HeroSpineUIBase] No armor {} to dress in", static_cast<int>(armorID)));
        return;
    }
    // Reached only once the new armor is found, so a failed lookup leaves the figure as it was.
    if (SpineUIBase* spine = Spine()) spine->TakeOffAddedSkins();
    AddSkin(armor->NameArmor());
}

void HeroSpineUIBase::ShowWorn() {
    DataManager* data = SceneLookup::Find<DataManager>();
    if (!data) return;
    const PlayerData& player = data->PlayerData();
    Dress(player.SkinID, player.ArmorID);
}
