/*
 * Keeps rooms and characters in two lists searched by number. Both getters append a record when
 * the number is not found, so a mere lookup can grow a list and invalidate references taken
 * earlier. Storing a room through Add raises an event; edits through a returned reference do not.
 */
#include "meta/castle/CastleSave.h"

#include "foundation/events/EventKey.h"

using Tarvo::Base::Events::EventDispatcher;
using Tarvo::Base::Events::EventKey;

namespace {
CastleCharacterS Unplaced(CastleCharacterType type, int indexChar) {
    return CastleCharacterS{type, indexChar, -1, -1};
}
}  // namespace

CastleSave::CastleSave()
    : LstCastleRoomS{CastleRoomS{0, true}},
      lstCastleCharacterS{CastleCharacterS{CastleCharacterType::MAIN, 0, 0, 0}} {}

void CastleSave::Add(const CastleRoomS& roomS) {
    bool stored = false;
    for (CastleRoomS& room : LstCastleRoomS) {
        if (room.Index == roomS.Index) {
            room.Coppy(roomS);
            stored = true;
            break;
        }
    }
    if (!stored) LstCastleRoomS.push_back(roomS);
    // Sent after storing, so a listener reading the list finds the new state.
    EventDispatcher::Dispatch(EventKey::EventCastleChange(roomS));
}

void CastleSave::Add(CastleCharacterType type) {
    // The size is read before the append: with only the hero stored, the newcomer gets number 1.
    lstCastleCharacterS.push_back(Unplaced(type, static_cast<int>(lstCastleCharacterS.size())));
}

CastleRoomS& CastleSave::GetCastleRoomSByIndex(int index) {
    for (CastleRoomS& room : LstCastleRoomS)
        if (room.Index == index) return room;
    LstCastleRoomS.push_back(CastleRoomS{index, false});
    return LstCastleRoomS.back();
}

CastleCharacterS& CastleSave::GetCastleCharacterSByIndex(int index) {
    for (CastleCharacterS& character : lstCastleCharacterS)
        if (character.IndexChar == index) return character;
    lstCastleCharacterS.push_back(
        Unplaced(CastleCharacterType::GIRL, static_cast<int>(lstCastleCharacterS.size())));
    return lstCastleCharacterS.back();
}
