#pragma once
// Direction of a blow's knock-back (which final-blow event of an attack animation fired).

#include <cstdint>

enum class Direct : int32_t { NONE = 0, TOP = 1, MID = 2, BOT = 3, RIGHT = 4, LEFT = 5 };
