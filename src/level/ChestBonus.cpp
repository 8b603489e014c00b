/*
 * Opens a bonus chest once, either through GetItem or when Update sees the hero in action reach
 * it. The opening plays at quarter speed, and only its end pays the coins, destroys the chest and
 * runs the callback.
 */
#include "level/ChestBonus.h"

#include "level/FloorBase.h"
#include "level/HeroMain.h"
#include "meta/settings/SoundManager.h"

namespace {
constexpr int CHEST_COINS = 10;
constexpr float OPEN_TIME_SCALE = 0.25f;
}  // namespace

void ChestBonus::Show(int power_, FloorBase* floor) {
    CharItem::Show(power_, floor);
    open = false;
}

void ChestBonus::GetItem(HeroMain* /*hero*/, std::function<void()> callback) {
    // A chest that is already open returns without running the new callback, so a caller must not
    // wait on it.
    if (open) return;
    open = true;
    SoundManager::PlaySound(soundActive, 1);
    platform::Ref<ChestBonus> self(this);
    SetAnim(
        0, win, false,
        [self, callback]() {
            if (!self) return;
            self->SetAnim(0, self->beforWin, false);
            self->PayReward(ItemStack(ItemID::COIN, CHEST_COINS), nullptr);
            // The chest goes away; the opened chest stays drawn only while its animation plays.
            platform::Object::Destroy(self->gameObject());
            if (callback) callback();
        },
        nullptr, OPEN_TIME_SCALE);
}

void ChestBonus::Update() {
    if (open || !Floor) return;
    HeroMain* hero = Floor->Hero.Get();
    if (!hero || hero->STTHero() != HeroMain::Status::ACTION) return;
    // Only x counts, with no upper bound: for a chest at x 5 and reachDistance 0.3, a hero from
    // about 4.7 on opens it.
    if (hero->transform().GetPosition().x >= transform().GetPosition().x - reachDistance)
        GetItem(hero, nullptr);
}
