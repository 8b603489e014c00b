#pragma once
// How a timeline moves from one key to the next: straight, held until the next key, or along a
// cubic Bézier given by two control points in the unit square between the two keys.

#include <cstdint>

namespace platform {

struct KeyCurve {
    enum class Type : uint8_t { Linear, Stepped, Bezier };

    Type type = Type::Linear;
    // Control points (time fraction, value fraction); the curve runs from (0, 0) to (1, 1).
    // cx1 and cx2 stay in 0..1 so time never runs backwards; cy may overshoot.
    float cx1 = 0, cy1 = 0, cx2 = 1, cy2 = 1;

    static KeyCurve Linear() { return {}; }
    static KeyCurve Stepped() { return {Type::Stepped}; }
    static KeyCurve Bezier(float cx1, float cy1, float cx2, float cy2) {
        return {Type::Bezier, cx1, cy1, cx2, cy2};
    }

    // Value fraction (0 at this key, 1 at the next) at the time fraction `t` (0..1); a stepped
    // curve stays at 0 until the next key.
    float Evaluate(float t) const;
};

}  // namespace platform
