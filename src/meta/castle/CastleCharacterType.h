#pragma once
// Kinds of castle characters, stored as integers.

#include <cstdint>

enum class CastleCharacterType : int32_t {
    NONE = 0,
    MAIN = 1,  // the hero
    GIRL = 2,  // one per rescue goal reached
    BOY = 3,
};
