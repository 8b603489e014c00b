/*
 * Scales the hero's number by a factor stored in tenths, in pure integer arithmetic, then clamps
 * it to int.
 */
#include "level/TrapPower.h"

#include <algorithm>
#include <limits>

namespace TrapPower {

int64_t Multiplied(int64_t power, int32_t number) {
    // 128 bits hold any int64 x int32 product.
    const __int128 magnitude = number < 0 ? -static_cast<__int128>(number) : number;
    const __int128 product = static_cast<__int128>(power) * magnitude;
    __int128 result = product / 10;
    // Power -7 with number 15 gives -105; the division yields -10, and this step makes it -11.
    if (product % 10 != 0 && product < 0) --result;  // floor, not truncation
    const __int128 lowest = std::numeric_limits<int>::min();
    const __int128 highest = std::numeric_limits<int>::max();
    return static_cast<int64_t>(std::clamp(result, lowest, highest));
}

}  // namespace TrapPower
