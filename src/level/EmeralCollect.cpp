#include "level/EmeralCollect.h"
#include "level/FloorBase.h"

#include "meta/settings/SoundManager.h"
#include "platform/core/Object.h"

void EmeralCollect::Show(int /*power*/, FloorBase* /*floor*/) {
    // An emerald keeps no floor and no number.
    SetUpDefault();
}

void EmeralCollect::SetUpDefault() {
    CharItem::SetUpDefault();
}

void EmeralCollect::GetItem(HeroMain* /*hero*/, std::function<void()> callback) {
    SoundManager::PlaySound(soundActive, 1);
    PayReward(ItemStack(ItemID::KEY, 1), nullptr);
    platform::Object::Destroy(gameObject());
    if (callback) callback();
}
