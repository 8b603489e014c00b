/*
 * Links a place, the character on it and that character's saved record, and changes the three
 * together. CharacterIn and CharacterOut finish their changes before telling the room, because its
 * listeners may count the occupied places at that moment. Init must have run first, or the record
 * gets room -1 and nobody is told.
 */
#include "meta/castle/CastlePointRoom.h"

#include "meta/castle/CastleCharacter.h"
#include "meta/castle/CastleRoom.h"
#include "meta/castle/CastleSave.h"
#include "platform/core/Object.h"

void CastlePointRoom::Init(CastleRoom* owner) {
    room = owner;
}

CastleCharacter* CastlePointRoom::Character() const {
    return character.Get();
}

CastleRoom* CastlePointRoom::Room() const {
    return room.Get();
}

void CastlePointRoom::CharacterIn(CastleCharacter* who) {
    if (!who) return;
    character = who;
    CastleRoom* owner = room.Get();
    if (CastleCharacterS* record = who->CharacterS()) {
        record->IndexRoom = owner ? owner->IndexRoom() : -1;
        record->IndexPosition = index;
    }
    who->point = this;
    // A place left of the room's middle has its character turned to face into the room.
    who->FaceLeft(transform().localPosition.x < 0);
    if (owner) owner->CharacterMoveInOut(this);
}

// An empty place is accepted too: there is no record to clear, but the room is still told.
void CastlePointRoom::CharacterOut() {
    if (CastleCharacter* who = character.Get()) {
        if (CastleCharacterS* record = who->CharacterS()) {
            record->IndexRoom = -1;
            record->IndexPosition = -1;
        }
        who->point = nullptr;
    }
    // Cleared before the announcement, so a listener that counts characters no longer finds this
    // one.
    character = nullptr;
    if (CastleRoom* owner = room.Get()) owner->CharacterMoveInOut(this);
}

bool CastlePointRoom::Fits(const CastleCharacter& who) const {
    return !character && (type == CastleCharacterType::NONE || type == who.CharacterType());
}
