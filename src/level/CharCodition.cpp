/*
 * Plays out the opening of a lock: the matching item flies to it, the unlock sound and animation
 * run, then item and lock are destroyed. CharItem::GetItem starts this with GetCharCodition, and
 * from then on the lock is in charge of destroying the item.
 */
#include "level/CharCodition.h"
#include "level/FloorBase.h"

#include "level/FloorEnemy.h"
#include "meta/settings/SoundManager.h"
#include "platform/core/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

void CharCodition::SetUpDefault() {
    SetAnim(0, animIdle, true);
}

void CharCodition::GetCharCodition(CharBase* charItem) {
    charCodition = charItem;
    platform::Transform* target = PosTarget();
    platform::Vector3 to = target ? target->GetPosition() : transform().GetPosition();
    tween.Kill();
    // The callbacks run later, when the lock may already be gone, so they hold a Ref and test it
    // before use.
    platform::Ref<CharCodition> self(this);
    auto opened = [self]() {
        if (!self) return;
        SoundManager::PlaySound(self->soundUnLock, 1);
        self->SetAnim(0, self->animUnLock, false, [self]() {
            if (!self) return;
            if (CharBase* item = self->charCodition.Get())
                platform::Object::Destroy(item->gameObject());
            // The floor drops the lock from its list before the lock is destroyed.
            if (auto* floorE = dynamic_cast<FloorEnemy*>(self->Floor.Get()))
                floorE->RemoveChase(self.Get());
            platform::Object::Destroy(self->gameObject());
        });
    };
    // With no item there is nothing to fly, so the lock opens at once.
    if (!charItem) {
        opened();
        return;
    }
    tween = platform::Tweens::Move(charItem->transform(), to, timeFly)
                .SetEase(platform::Ease::InFlash)
                .OnComplete(opened);
}

void CharCodition::OnDisable() {
    // A lock disabled in mid-flight stops the tween first, then destroys the item, which would
    // otherwise be left hanging on the board.
    tween.Kill();
    if (CharBase* item = charCodition.Get()) platform::Object::Destroy(item->gameObject());
}
