#pragma once
// CastleCharacter: a person of the castle (the hero, a girl, a boy). Its saved record says where
// it stands; standing on a room's place it dances (a random dance every `timeDoAnim` seconds),
// elsewhere it idles. The player drags it (OnSelectCastleCharacter); it then drops onto its
// new place, or back where the drag began.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "meta/castle/CastleCharacterS.h"
#include "platform/core/ChildRef.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"

class CastleCharacterMove;
class CastlePointRoom;
class SpineBase;

class CastleCharacter : public platform::Cloneable<CastleCharacter> {
public:
    static constexpr const char* TAG_GIRL = "Girl";

    // ---- authored ----
    CastleCharacterType characterType = CastleCharacterType::GIRL;
    std::vector<std::string> lstAnim{"dance", "dance_2"};
    std::string animIdle = "idle";
    int32_t timeDoAnim = 5;  // seconds each dance plays before the next is drawn
    std::string animSelect = "select";
    platform::ChildRef<SpineBase> spine{"display"};

    // ---- run time ----
    int32_t index = 0;  // its IndexChar
    platform::Ref<CastlePointRoom> point;

    CastleCharacterType CharacterType() const { return characterType; }
    int Index() const { return index; }
    void SetIndex(int value) { index = value; }
    // Its record in the player's castle, or null without a player record. Not kept: the list
    // may grow and move it.
    CastleCharacterS* CharacterS() const;
    SpineBase* Spine();
    CastleCharacterMove* Move() const;

    // Moves to `place` when it is another one (leaving the old place), then drops onto it.
    void SetCastlePointRoom(CastlePointRoom* place);
    // Picked up by the finger: dances and drops stop, the held pose plays.
    void SetUpOnSelect();
    // Drops to the world point `target`, then dances or idles, then `callback` (may be empty).
    void DropTarget(platform::Vector3 target, std::function<void()> callback);
    // Dances while standing on a place, idles otherwise.
    void CheckDance();
    // Turns the figure to face left (or right, its drawn way).
    void FaceLeft(bool left);

private:
    platform::Routine Dance();
};
