#pragma once
// Numbers in generated figure files: rounded to four decimals (a tenth of a millimetre of a
// unit, a tenth of a millisecond), so files stay short and regenerate byte for byte.

#include <cmath>

#include "platform/system/Json.h"

namespace figuregen {

inline platform::JsonValue JsonNumber(float value) {
    float rounded = std::round(value * 10000) / 10000;
    if (rounded == 0) rounded = 0;  // no "-0"
    return platform::Json::FromFloat(rounded);
}

}  // namespace figuregen
