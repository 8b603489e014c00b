#pragma once
// What a multiplying trap does to the hero's number, in whole numbers. The game and the level
// checker both call this one function, so their verdicts never part by a rounding.

#include <cstdint>

namespace TrapPower {

// floor(power x |number| / 10): `number` is the trap's stored number, ten times its factor (its
// sign only changes how the trap looks and hurts). Exact for any int32 number and int64 power;
// the result is held within the range of the hero's counter (int).
int64_t Multiplied(int64_t power, int32_t number);

}  // namespace TrapPower
