#pragma once
// CastlePointRoom: one place in a castle room where a character stands. It accepts characters
// of its `type` (NONE takes any) and holds at most one; a character entering or leaving it is
// written into the character's saved record at once and announced to the room's listeners.

#include <cstdint>

#include "meta/castle/CastleCharacterType.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class CastleCharacter;
class CastleRoom;

class CastlePointRoom : public platform::Cloneable<CastlePointRoom> {
public:
    // ---- authored ----
    int32_t index = 0;  // the place's number in its room
    CastleCharacterType type = CastleCharacterType::NONE;

    // ---- run time ----
    platform::Ref<CastleCharacter> character;
    platform::Ref<CastleRoom> room;

    void Init(CastleRoom* owner);
    // `who` stands here now: its record names this room and place, it faces into the room.
    void CharacterIn(CastleCharacter* who);
    // The character standing here leaves: its record goes back to no room.
    void CharacterOut();

    int Index() const { return index; }
    CastleCharacterType Type() const { return type; }
    CastleCharacter* Character() const;
    CastleRoom* Room() const;
    // Empty, and of the character's type or of any.
    bool Fits(const CastleCharacter& who) const;
};
