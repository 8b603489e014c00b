#include "platform/skeleton/KeyCurve.h"

#include <cmath>

namespace platform {

namespace {

// One coordinate of the cubic from 0 through control values p1, p2 to 1, at parameter s.
float Cubic(float p1, float p2, float s) {
    float u = 1 - s;
    return 3 * u * u * s * p1 + 3 * u * s * s * p2 + s * s * s;
}

float CubicSlope(float p1, float p2, float s) {
    float u = 1 - s;
    return 3 * u * u * p1 + 6 * u * s * (p2 - p1) + 3 * s * s * (1 - p2);
}

// The parameter s at which the curve's time coordinate equals t: Newton steps first (fast
// for ordinary curves), bisection when the slope is too flat for them.
float SolveForTime(float cx1, float cx2, float t) {
    constexpr float kEpsilon = 1e-6f;
    float s = t;
    for (int i = 0; i < 8; ++i) {
        float error = Cubic(cx1, cx2, s) - t;
        if (std::fabs(error) < kEpsilon) return s;
        float slope = CubicSlope(cx1, cx2, s);
        if (std::fabs(slope) < kEpsilon) break;
        s -= error / slope;
        if (s < 0 || s > 1) break;
    }
    float lo = 0, hi = 1;
    s = t;
    for (int i = 0; i < 40; ++i) {
        float x = Cubic(cx1, cx2, s);
        if (std::fabs(x - t) < kEpsilon) break;
        if (x < t)
            lo = s;
        else
            hi = s;
        s = (lo + hi) * 0.5f;
    }
    return s;
}

}  // namespace

float KeyCurve::Evaluate(float t) const {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (type) {
        case Type::Linear:
            return t;
        case Type::Stepped:
            return 0;
        case Type::Bezier:
            return Cubic(cy1, cy2, SolveForTime(cx1, cx2, t));
    }
    return t;
}

}  // namespace platform
