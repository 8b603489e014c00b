/*
 * Runs a drag with `character` as its state: while empty, a touch may pick a character up; while
 * set, that character follows the finger until the release. PickUp stores the start position that
 * Drop falls back on. A press and release within one frame pass through both in a single Update.
 */
#include "meta/castle/OnSelectCastleCharacter.h"

#include "level/Draws.h"
#include "level/HeroTourch.h"
#include "level/LevelServices.h"
#include "meta/castle/CastleCharacter.h"
#include "meta/castle/CastleRoom.h"
#include "meta/settings/SoundManager.h"
#include "platform/core/Object.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"

using platform::Input;

void OnSelectCastleCharacter::Update() {
    platform::Vector2 finger = HeroTourch::FingerPoint();
    // A full-screen ad lies over the castle: a touch there is the ad's.
    if (!character && Input::GetMouseButtonDown() && !LevelServices::FullscreenAdShowing())
        PickUp(finger);
    // Read after PickUp, so a character caught in this frame already moves with the finger.
    CastleCharacter* held = character.Get();
    if (!held) {
        selectingGirl = false;
        return;
    }
    held->transform().SetPosition({finger.x + offset.x, finger.y + offset.y, 0});
    if (Input::GetMouseButtonUp()) Drop(finger);
}

void OnSelectCastleCharacter::PickUp(platform::Vector2 finger) {
    platform::Collider2D* hit = platform::Physics2D::OverlapPoint(finger, layerCharacter);
    CastleCharacter* found =
        hit ? hit->gameObject()->GetComponentInParent<CastleCharacter>() : nullptr;
    if (!found) return;
    character = found;
    selectingGirl = found->gameObject()->CompareTag(CastleCharacter::TAG_GIRL);
    SoundManager::PlaySound(selectingGirl && !selectGirl.empty() ? DrawName(selectGirl)
                                                                 : musicSelect);
    // Taken before Update first moves the character, so it holds no finger offset.
    pointStart = found->transform().GetPosition();
    found->SetUpOnSelect();
}

void OnSelectCastleCharacter::Drop(platform::Vector2 finger) {
    CastleCharacter* held = character.Get();
    character = nullptr;
    selectingGirl = false;
    if (!held) return;
    // Probes under the finger itself, not at the character, which rides 0.3 higher.
    platform::Collider2D* hit = platform::Physics2D::OverlapPoint(finger, layerRoom);
    CastleRoom* room = hit ? hit->gameObject()->GetComponentInParent<CastleRoom>() : nullptr;
    // A locked room is never asked for a place, and a courtyard answers null, so both send the
    // character back.
    CastlePointRoom* place = room && !room->IsLock() ? room->GetPointByCharacter(*held) : nullptr;
    if (place)
        held->SetCastlePointRoom(place);
    else
        held->DropTarget(pointStart, nullptr);
}
