#include "meta/collection/CollectionPack.h"

#include "foundation/utilities/Extentions.h"
#include "meta/settings/SoundManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/tween/Tweens.h"

void CollectionPack::DoAction(std::function<void()> callback) {
    Extentions::CheckKillTween(tween, true);
    Deliver();  // a pulse without its tween (none could be made) still pays what it carried
    if (!soundType.empty()) SoundManager::PlaySound(soundType, 1);
    owed = std::move(callback);
    platform::Ref<CollectionPack> self(this);
    tween = platform::Tweens::Scale(transform(), PULSE_SCALE, PULSE_TIME)
                .SetRealTime()
                .OnComplete([self] {
                    if (!self) return;
                    self->transform().localScale = platform::Vector3::One();
                    self->Deliver();
                });
}

void CollectionPack::Deliver() {
    std::function<void()> callback = std::move(owed);
    owed = nullptr;
    if (callback) callback();
}

void CollectionPack::OnDisable() {
    // A counter hidden mid-pulse still owes the payment its last arrival carried; only when
    // the whole game is shutting down is nothing left to pay into.
    const bool tearingDown = platform::Engine::Current().TearingDown();
    Extentions::CheckKillTween(tween, !tearingDown);
    transform().localScale = platform::Vector3::One();
    if (tearingDown)
        owed = nullptr;
    else
        Deliver();
}
