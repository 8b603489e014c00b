/*
 * Runs one icon's flight as a single tween sequence and settles the callback it carries. Both Move
 * forms reset the icon through Place, store the callback in owed and build the sequence. A flight
 * ends in the sequence's last step, in Land or in OnDisable, and each of these gives the icon back
 * to the controller's pool. TakeCallback empties owed, so whichever end comes first is the one
 * that pays.
 */
#include "meta/collection/CollectionItem.h"

#include "meta/collection/CollectionController.h"
#include "meta/collection/CollectionPack.h"
#include "meta/settings/SoundManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

using platform::Vector3;

void CollectionItem::Init(CollectionController* owner) {
    controller = owner;
}

void CollectionItem::Show(const platform::Sprite& sprite) {
    if (platform::Image* image = img.Get(this)) image->sprite = sprite;
}

void CollectionItem::Place(Vector3 startPosition) {
    // The old sequence has to stop before the reset, or it would go on driving the same transform.
    tween.Kill();
    gameObject()->SetActive(true);
    transform().SetPosition(startPosition);
    // Zero scale keeps the icon unseen through the delay that comes before the pop.
    transform().localScale = Vector3(0, 0, 1);
}

std::function<void()> CollectionItem::TakeCallback() {
    std::function<void()> callback = std::move(owed);
    // A moved-from std::function is left in an unspecified state, so only this reset guarantees
    // that a second take gets an empty callback.
    owed = nullptr;
    return callback;
}

void CollectionItem::Retire() {
    gameObject()->SetActive(false);
    if (CollectionController* owner = controller.Get()) owner->Enqueue(this);
}

void CollectionItem::Move(Vector3 startPosition, CollectionPack* packItem, float timeDelay,
                          std::function<void()> callback, float scale) {
    Place(startPosition);
    owed = std::move(callback);
    // The target is read once, at the start, so a counter that moves later is not followed. With
    // no counter the icon stays at its start point.
    Vector3 target = packItem ? packItem->transform().GetPosition() : startPosition;
    platform::Ref<CollectionItem> self(this);
    platform::Ref<CollectionPack> pack(packItem);
    // With a timeDelay of 0.1 and a timeTarget of 0.6 the icon arrives after 0.1 + 0.2 + 0.1 + 0.6
    // = 1.0 seconds; the counter's pulse then adds 0.1 before the callback runs.
    tween = platform::Tweens::Sequence()
                .AppendInterval(timeDelay)
                .Append(platform::Tweens::Scale(transform(), Vector3(scale, scale, 1), POP_TIME))
                .AppendCallback([self] {
                    if (self && !self->audioClip.empty())
                        SoundManager::PlaySound(self->audioClip, 1);
                })
                .AppendInterval(timeDelay)
                .Append(platform::Tweens::Move(transform(), target, timeTarget)
                            .SetEase(platform::Ease::InBack))
                .AppendCallback([self, pack] {
                    if (!self) return;
                    // Taken out before Retire, because deactivating the object leads to OnDisable,
                    // which must not find a callback still owed.
                    std::function<void()> callback = self->TakeCallback();
                    self->Retire();
                    // A counter that is gone or hidden cannot pulse, so the callback runs directly
                    // instead.
                    if (CollectionPack* p = pack.Get(); p && p->isActiveAndEnabled())
                        p->DoAction(std::move(callback));
                    else if (callback)
                        callback();
                })
                .SetRealTime();
}

void CollectionItem::Move(Vector3 startPosition, Vector3 endPosition,
                          std::function<void()> callback, float size) {
    Place(startPosition);
    owed = std::move(callback);
    platform::Ref<CollectionItem> self(this);
    // No delays here: with a timeTarget of 0.6 the callback runs after 0.2 + 0.6 + 0.1 = 0.9
    // seconds.
    tween =
        platform::Tweens::Sequence()
            .Append(platform::Tweens::Scale(transform(), Vector3(size, size, 1), POP_TIME))
            .AppendCallback([self] {
                if (self && !self->audioClip.empty()) SoundManager::PlaySound(self->audioClip, 1);
            })
            .Append(platform::Tweens::Move(transform(), endPosition, timeTarget)
                        .SetEase(platform::Ease::InBack))
            .Append(platform::Tweens::Scale(
                transform(), Vector3(CollectionPack::PULSE_SCALE, CollectionPack::PULSE_SCALE, 1),
                CollectionPack::PULSE_TIME))
            .AppendCallback([self] {
                if (!self) return;
                self->transform().localScale = Vector3::One();
                std::function<void()> callback = self->TakeCallback();
                self->Retire();
                if (callback) callback();
            })
            .SetRealTime();
}

void CollectionItem::Land() {
    if (!tween.IsActive()) return;
    // Killed before Retire, so the OnDisable that follows finds no active tween and does not land
    // the icon again.
    tween.Kill();
    transform().localScale = Vector3(0, 0, 1);
    std::function<void()> callback = TakeCallback();
    // When a hidden canvas brought us here through OnDisable, the icon is already inactive in the
    // hierarchy and only needs to go back to the pool.
    if (gameObject()->activeInHierarchy())
        Retire();
    else if (CollectionController* owner = controller.Get())
        owner->Enqueue(this);
    // Runs last, when the icon is already handed back, so the callback may start new flights.
    if (callback) callback();
}

void CollectionItem::OnDisable() {
    if (!tween.IsActive()) return;
    // Put away mid-flight (its canvas hidden): it shrinks out of sight and goes back to the
    // pool, and still delivers what it carries, so a reward is never lost. When the game shuts
    // down there is nothing left to pay into (a quit lands the flights before it saves).
    if (platform::Engine::Current().TearingDown()) {
        tween.Kill();
        owed = nullptr;
        if (CollectionController* owner = controller.Get()) owner->Enqueue(this);
        return;
    }
    Land();
}
