/*
 * Plays the opening, then pays the coins, then plays a second animation whose end runs the
 * callback. GetWin returns true at once, before any of this has finished.
 */
#include "level/ChestCS.h"
#include "level/FloorBase.h"

#include "level/CharItem.h"
#include "level/CoinChest.h"
#include "meta/settings/SoundManager.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"

namespace {
constexpr int CHEST_COINS = 10;
}

bool ChestCS::GetWin(HeroMain* /*heroMain*/, std::function<void()> callback) {
    SoundManager::PlaySound(soundActive, 1);
    platform::Ref<ChestCS> self(this);
    SetAnim(0, win.empty() ? std::string("open") : win.front(), false, [self, callback]() {
        if (!self) return;
        ItemStack reward(ItemID::COIN, CHEST_COINS);
        platform::Object* templ = platform::Templates::Get(CoinChest::TEMPLATE_NAME);
        platform::Object* label =
            templ ? platform::Instantiate(templ, &self->transform()) : nullptr;
        // Either branch pays once: Active calls Pay itself, so the direct Pay serves only when the
        // template or its component is missing.
        if (CoinChest* coin = label ? label->GetComponent<CoinChest>() : nullptr)
            coin->Active(reward);
        else
            CoinChest::Pay(reward, self->transform().GetPosition());
        self->SetAnim(0, self->beforWin, false, callback);
    });
    return true;
}
