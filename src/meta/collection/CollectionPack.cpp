#include "meta/collection/CollectionPack.h"

#include "foundation/utilities/Extentions.h"
#include "meta/settings/SoundManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/tween/Tweens.h"

void CollectionPack::DoAction(std::function<void()> callback) {
    Extentions::CheckKillTween(tween, true);
    if (!soundType.empty()) SoundManager::PlaySound(soundType, 1);
    platform::Ref<CollectionPack> self(this);
    tween = platform::Tweens::Scale(transform(), PULSE_SCALE, PULSE_TIME)
                .SetRealTime()
                .OnComplete([self, callback = std::move(callback)] {
                    if (self) self->transform().localScale = platform::Vector3::One();
                    if (callback) callback();
                });
}

void CollectionPack::OnDisable() {
    // A counter hidden mid-pulse still owes the payment its last arrival carried; only when
    // the whole game is shutting down is nothing left to pay into.
    Extentions::CheckKillTween(tween, !platform::Engine::Current().TearingDown());
    transform().localScale = platform::Vector3::One();
}
