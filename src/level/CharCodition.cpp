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
    // The lock is spent the moment its item is on the way: its floor opens at once and no other
    // item can pick it, as the level checker has it.
    if (auto* floorE = dynamic_cast<FloorEnemy*>(Floor.Get())) floorE->RemoveChase(this);
    tween.Kill();
    platform::Ref<CharCodition> self(this);
    auto opened = [self]() {
        if (!self) return;
        SoundManager::PlaySound(self->soundUnLock, 1);
        self->SetAnim(0, self->animUnLock, false, [self]() {
            if (!self) return;
            if (CharBase* item = self->charCodition.Get())
                platform::Object::Destroy(item->gameObject());
            platform::Object::Destroy(self->gameObject());
        });
    };
    if (!charItem) {
        opened();
        return;
    }
    // The item now belongs to the lock: it flies on whatever becomes of the floor it was taken
    // from, and goes with the lock should the lock's own floor go first.
    charItem->transform().SetParent(&transform(), true);
    platform::Transform* target = PosTarget();
    platform::Vector3 to =
        target ? transform().InverseTransformPoint(target->GetPosition()) : platform::Vector3();
    tween = platform::Tweens::LocalMove(charItem->transform(), to, timeFly)
                .SetEase(platform::Ease::InFlash)
                .OnComplete(opened);
}

void CharCodition::OnDisable() {
    // A lock disabled in mid-flight stops the tween first, then destroys the item, which would
    // otherwise be left hanging on the board.
    tween.Kill();
    if (CharBase* item = charCodition.Get()) platform::Object::Destroy(item->gameObject());
}
