/*
 * Moves a castle character between places and picks the animation that fits where it stands. A new
 * place becomes its parent first, then it drops there, and the landing decides between dancing and
 * idling by looking at that parent. Picking it up, moving it and landing each stop the running
 * dance first.
 */
#include "meta/castle/CastleCharacter.h"

#include <cmath>

#include "level/Draws.h"
#include "level/LevelServices.h"
#include "level/SpineBase.h"
#include "meta/castle/CastleCharacterMove.h"
#include "meta/castle/CastlePointRoom.h"
#include "platform/core/Object.h"

CastleCharacterS* CastleCharacter::CharacterS() const {
    PlayerData* player = LevelServices::Player();
    return player ? &player->CastleSave.GetCastleCharacterSByIndex(index) : nullptr;
}

SpineBase* CastleCharacter::Spine() {
    return spine.Get(this);
}

CastleCharacterMove* CastleCharacter::Move() const {
    return GetComponent<CastleCharacterMove>();
}

void CastleCharacter::SetCastlePointRoom(CastlePointRoom* place) {
    StopAllRoutines();
    // A null place or the current one skips the move, so the character just drops back to its
    // parent's position.
    if (place && place != point.Get()) {
        if (CastlePointRoom* old = point.Get()) old->CharacterOut();
        point = place;
        // Must come before the drop: both the target below and the check on landing read the
        // parent.
        transform().SetParent(&place->transform());
        place->CharacterIn(this);
    }
    platform::Transform* parent = transform().parent();
    DropTarget(parent ? parent->GetPosition() : transform().GetPosition(), nullptr);
}

void CastleCharacter::SetUpOnSelect() {
    StopAllRoutines();
    // A drop under way would pull it out of the finger.
    if (CastleCharacterMove* move = Move()) move->Stop();
    if (SpineBase* s = Spine()) s->SetAnim(0, animSelect, true);
}

void CastleCharacter::DropTarget(platform::Vector3 target, std::function<void()> callback) {
    platform::Ref<CastleCharacter> self(this);
    // The callback runs even if the character is gone by the time of landing; only the dance check
    // needs it alive.
    auto landed = [self, callback = std::move(callback)] {
        if (self) self->CheckDance();
        if (callback) callback();
    };
    if (CastleCharacterMove* move = Move())
        move->DropTarget(target, std::move(landed));
    else {
        transform().SetPosition(target);
        landed();
    }
}

void CastleCharacter::CheckDance() {
    // Without this, each landing would add another dance loop beside the old one.
    StopAllRoutines();
    platform::Transform* parent = transform().parent();
    if (parent && parent->gameObject()->GetComponent<CastlePointRoom>()) {
        StartRoutine(Dance());
        return;
    }
    if (SpineBase* s = Spine()) s->SetAnim(0, animIdle, true);
}

platform::Routine CastleCharacter::Dance() {
    // Has no end of its own; it runs until the routines are stopped.
    for (;;) {
        const std::string& name = lstAnim.empty() ? animIdle : DrawName(lstAnim);
        if (SpineBase* s = Spine()) s->SetAnim(0, name, true);
        co_await platform::WaitSeconds{static_cast<float>(timeDoAnim)};
    }
}

void CastleCharacter::FaceLeft(bool left) {
    platform::Object* shown = spine.Get(this) ? spine.Get(this)->gameObject() : nullptr;
    if (!shown) return;
    platform::Vector3& scale = shown->transform().localScale;
    // Taking the absolute value first makes repeated calls harmless: a scale of 1.5 or -1.5
    // becomes -1.5 for left and 1.5 for right.
    scale.x = left ? -std::fabs(scale.x) : std::fabs(scale.x);
}
