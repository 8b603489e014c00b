#pragma once
// CastleRoomArea: an open space by the castle (the courtyard) where characters without a room
// wait, scattered up to `rangeRoomRandom` either side of its middle. It has no places: dropping
// a character on it never places it, and a character in a room never comes back to it.

#include "meta/castle/CastleRoom.h"

class CastleRoomArea : public platform::Cloneable<CastleRoomArea, CastleRoom> {
public:
    float rangeRoomRandom = 1;  // world units, along the horizontal

    void Show() override {}
    CastlePointRoom* GetPointByCharacter(const CastleCharacter&) override { return nullptr; }
};
