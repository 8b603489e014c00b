#pragma once
// The saved state of one castle room: its number and whether it is open.

#include <cstdint>

struct CastleRoomS {
    int32_t Index = 0;
    bool UnLock = false;

    // Takes the other record's values.
    void Coppy(const CastleRoomS& other) {
        Index = other.Index;
        UnLock = other.UnLock;
    }

    bool operator==(const CastleRoomS&) const = default;

    template <class V>
    void Fields(V& v) {
        v("Index", Index);
        v("UnLock", UnLock);
    }
};
