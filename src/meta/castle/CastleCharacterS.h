#pragma once
// The saved state of one castle character: its kind, its own number (its place in the list
// when it was made), and the room and place it stands in (-1 for none: it waits in an area).

#include <cstdint>

#include "meta/castle/CastleCharacterType.h"

struct CastleCharacterS {
    CastleCharacterType Type = CastleCharacterType::NONE;
    int32_t IndexChar = 0;
    int32_t IndexRoom = -1;
    int32_t IndexPosition = -1;

    bool operator==(const CastleCharacterS&) const = default;

    template <class V>
    void Fields(V& v) {
        v("Type", Type);
        v("IndexChar", IndexChar);
        v("IndexRoom", IndexRoom);
        v("IndexPosition", IndexPosition);
    }
};
