/*
 * Plays a character's fall in two stages. DropTarget puts the object above its target and tweens
 * the local position down; the tween's completion moves the callback on to Land, which plays the
 * effects and hands it to the landing animation.
 */
#include "meta/castle/CastleCharacterMove.h"

#include "level/SpineBase.h"
#include "meta/settings/SoundManager.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

void CastleCharacterMove::DropTarget(platform::Vector3 target, std::function<void()> callback) {
    platform::Transform* parent = transform().parent();
    // The tween moves localPosition, so the world target is first made an offset from the parent:
    // a parent at (3, 1, 0) and a target at (5, 1, 0) give (2, 0, 0).
    platform::Vector3 local = parent ? target - parent->GetPosition() : target;
    platform::Vector3 start = local + distanDown;
    transform().localPosition = start;
    if (SpineBase* s = spine.Get(this)) s->SetAnim(0, animDrop, true);
    tween.Kill();
    // With the default offset of 2 units and speed of 4 the fall takes 0.5 s; a speed of zero or
    // less gives 0 and avoids the division.
    float duration = speed > 0 ? (local - start).Magnitude() / speed : 0;
    platform::Ref<CastleCharacterMove> self(this);
    tween = platform::Tweens::LocalMove(transform(), local, duration)
                .SetEase(platform::Ease::Linear)
                .OnComplete([self, callback = std::move(callback)]() mutable {
                    if (self) self->Land(std::move(callback));
                });
}

void CastleCharacterMove::Land(std::function<void()> callback) {
    if (platform::ParticleSystem* puff = smoke.Get(this)) puff->Play();
    SoundManager::PlaySound(soundDrop);
    SpineBase* s = spine.Get(this);
    if (!s) {
        if (callback) callback();
        return;
    }
    // Played once: its completion comes once, and a missing figure completes at once.
    s->SetAnim(0, animDropEnd, false, [callback = std::move(callback)] {
        if (callback) callback();
    });
}
