#pragma once
// The saved state of one castle room: its number and whether it is open.

#include <cstdint>

struct CastleRoomS {
    int32_t Index = 0;
    bool UnLock = false;
};
