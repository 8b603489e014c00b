#pragma once
// Tutorial kinds; stored numbers, so fixed.

#include <cstdint>

enum class TutorialID : int32_t {
    NONE = 0,
    START = 1,
    LEVEL0 = 2,
    LEVEL1 = 3,
    LEVEL2 = 4,
    SKIN = 5,
    USEWEAPON = 6,
};
