#pragma once
// How a level is built: separate towers of floors, or one castle to besiege.

#include <cstdint>

enum class StyleLevel : int32_t {
    NORMAL = 0,
    CASTLE = 1,
};
