/*
 * Lets a floor piece pose as the weapon now on offer. Show looks up the offer and that kind's
 * template; the kind, name and idle getters then answer from the template, or from the piece's own
 * values without one. Equipment hands the outcome of the rewarded video to its callback.
 */
#include "level/WeaponAds.h"

#include <fmt/format.h>

#include "data/DataManager.h"
#include "foundation/singleton/SceneLookup.h"
#include "level/FloorBase.h"
#include "level/LevelServices.h"
#include "level_screens/GamePanelWeapon.h"
#include "platform/render/Sprites.h"
#include "platform/system/Log.h"

::CharID WeaponAds::CharID() const {
    return weaponData ? weaponData->CharID() : charID;
}

std::string WeaponAds::NameWeapon() const {
    return weaponData ? weaponData->NameWeapon() : Weapon::NameWeapon();
}

std::string WeaponAds::NameIdle() const {
    return weaponData ? weaponData->NameIdle() : Weapon::NameIdle();
}

void WeaponAds::Show(int power_, FloorBase* floor) {
    SetUpDefault();
    Floor = floor;
    weaponInfo = GamePanelWeapon::GetCharDataOf(SceneLookup::Find<GamePanelWeapon>());
    // Cleared first, so a missing data manager leaves no template from an earlier Show.
    weaponData = nullptr;
    if (DataManager* data = SceneLookup::Find<DataManager>())
        weaponData = dynamic_cast<Weapon*>(data->GetCharByCharID(weaponInfo.charID));
    // The number given by the caller replaces the power the offer came with.
    weaponInfo.power = power_;
    power = power_;
    SetLabel(fmt::format("{}", power), platform::Color::White());
    if (platform::SpriteRenderer* sprite = spritRender.Get(this); sprite && weaponData)
        sprite->sprite = platform::Sprites::Load(weaponData->Icon());
}

void WeaponAds::Equipment(std::function<void(bool)> callback) {
    // The answer may come after the piece is gone: the Ref guards the destroy, and the callback
    // runs either way.
    platform::Ref<WeaponAds> self(this);
    LevelServices::ShowRewarded(
        [self, callback](bool paid) {
            if (!paid) {
                if (callback) callback(false);
                return;
            }
            platform::Log::Debug("Delete weapon");
            if (self) platform::Object::Destroy(self->gameObject());
            if (callback) callback(true);
        },
        GameEvent::Create("rewarded_video").Add("placement", "ButtonWeapon"), "ButtonWeapon");
}
