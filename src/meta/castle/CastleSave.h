#pragma once
// The stored castle: which rooms are open and where each character stands. Changes are made
// in the live record and reach the file at the next save.

#include <vector>

#include "meta/castle/CastleCharacterS.h"
#include "meta/castle/CastleRoomS.h"

struct CastleSave {
    std::vector<CastleRoomS> LstCastleRoomS;
    std::vector<CastleCharacterS> lstCastleCharacterS;

    // A new player: room 0 open, the hero standing in its place 0.
    CastleSave();

    // Stores a room's state (over the record of the same Index, else appended) and raises
    // EventCastleChange with it.
    void Add(const CastleRoomS& roomS);
    // Appends a character of `type` with the next number, in no room.
    void Add(CastleCharacterType type);

    // The room's record, a locked one appended when missing. The references stay valid until
    // the list next grows.
    CastleRoomS& GetCastleRoomSByIndex(int index);
    // The character's record; when missing a GIRL numbered by the list length is appended.
    CastleCharacterS& GetCastleCharacterSByIndex(int index);

    bool operator==(const CastleSave&) const = default;

    template <class V>
    void Fields(V& v) {
        v("LstCastleRoomS", LstCastleRoomS);
        v("lstCastleCharacterS", lstCastleCharacterS);
    }
};
