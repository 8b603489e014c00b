/*
 * Gives the engine its plain arithmetic on points, colours and floats. Nothing here keeps state
 * between calls; the one value that must persist, the velocity of SmoothDamp, belongs to the
 * caller and is passed by reference. Two- and three-component vectors convert into each other
 * implicitly, so either can be handed to code that takes the other. Operations work component by
 * component and do not check their input for zero divisors or NaN.
 */
#pragma once
// Small value types shared by the whole engine: vectors, colours, and a few float helpers.

#include <algorithm>
#include <cmath>
#include <string_view>

namespace platform {

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    // Exact comparison: two results that differ only by rounding are unequal.
    constexpr bool operator==(const Vector2&) const = default;
    float Magnitude() const { return std::sqrt(x * x + y * y); }
    // t is not limited to 0..1. From (0, 0) to (10, 0), 0.5 gives (5, 0) and 1.5 runs on to (15,
    // 0).
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    // Drops z without a cast, so a trip through Vector2 and back leaves z at 0.
    constexpr operator Vector2() const { return {x, y}; }
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vector3& operator-=(Vector3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr bool operator==(const Vector3&) const = default;
    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    // Counts z as well; Vector2::Distance given the same two points measures in the plane only.
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static constexpr Vector3 One() { return {1, 1, 1}; }
};

// Colour with components in 0..1.
struct Color {
    // A default colour is opaque white, which leaves another colour unchanged when multiplied with
    // it.
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    // Tints channel by channel, alpha included: two half-transparent colours give an alpha of
    // 0.25.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    static Color Lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
                x.a + (y.a - x.a) * t};
    }
    // From 0xRRGGBB and a separate alpha.
    static Color FromHex(unsigned rgb, float alpha = 1) {
        // 0xFF8000 splits into 255, 128 and 0, giving about 1, 0.502 and 0. Bits above the lowest
        // 24 are ignored.
        return {((rgb >> 16) & 0xff) / 255.f, ((rgb >> 8) & 0xff) / 255.f, (rgb & 0xff) / 255.f,
                alpha};
    }
    // From hex text "rrggbb" or "rrggbbaa" (no '#'; alpha 1 when absent). False, with `out`
    // left alone, for anything else: content files and rich text share this one reader.
    static bool TryParseHex(std::string_view text, Color& out) {
        // Besides fixing the format, this keeps the length even, so reading text[i + 1] below
        // stays in range.
        if (text.size() != 6 && text.size() != 8) return false;
        // The fourth entry keeps its 1 when only six digits are given.
        float channel[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < text.size(); i += 2) {
            int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
            if (hi < 0 || lo < 0) return false;
            // Two digits make one byte: "80" is 8 * 16 + 0 = 128, stored as about 0.502. out is
            // written only after every pair has passed.
            channel[i / 2] = static_cast<float>(hi * 16 + lo) / 255.f;
        }
        out = {channel[0], channel[1], channel[2], channel[3]};
        return true;
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

private:
    static constexpr int HexDigit(char c) {
        return c >= '0' && c <= '9'   ? c - '0'
               : c >= 'a' && c <= 'f' ? c - 'a' + 10
               : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                      : -1;
    }
};

namespace Mathf {
inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.f;
inline constexpr float Rad2Deg = 180.f / PI;
// Expects lo <= hi; if they are crossed, the result is hi.
inline float Clamp(float v, float lo, float hi) {
    return std::min(std::max(v, lo), hi);
}
inline float Clamp01(float v) {
    return Clamp(v, 0.f, 1.f);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
inline bool Approximately(float a, float b) {
    // The tolerance is 1e-6 up to magnitude 1 and grows in proportion above it: near 1000 a
    // difference just under 0.001 still counts as equal.
    return std::fabs(a - b) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}
// How far the span a..b must move to lie inside lo..hi: zero when it does, centred on lo..hi
// when it is longer.
inline float ShiftInside(float lo, float hi, float a, float b) {
    // Tested first, so at most one end can stick out below. For 0..10, the span 8..12 gives -2,
    // while -5..20 is too long and gives 5 - 7.5 = -2.5.
    if (b - a > hi - lo) return (lo + hi) / 2 - (a + b) / 2;
    if (a < lo) return lo - a;
    if (b > hi) return hi - b;
    return 0;
}
// Difference b - a folded into -180..180 degrees.
inline float DeltaAngle(float a, float b) {
    // fmod leaves a value strictly between -360 and 360, so one correction is enough. From 350 to
    // 10 the difference is -340, which becomes 20.
    float d = std::fmod(b - a, 360.f);
    if (d > 180.f) d -= 360.f;
    if (d < -180.f) d += 360.f;
    return d;
}
// Critically damped approach of `current` to `target` (a spring that settles in about
// `smoothTime` seconds and never overshoots); `velocity` carries over from frame to frame.
inline float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                        float deltaTime) {
    // The floor keeps omega finite when smoothTime is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    // From 0 towards 10 at rest, with smoothTime 0.2 and deltaTime 0.1, omega is 10 and temp is
    // -10. The velocity becomes about 36.8 and the output about 2.63.
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when the step went past the target from either side; it then lands exactly there and
    // the velocity is dropped, so the next frame does not carry on beyond it.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = 0;
    }
    return output;
}
// The same for a point: the approach runs along the straight line to `target`.
inline Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                          float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = current - target;
    Vector3 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    Vector3 output = target + (change + temp) * decay;
    Vector3 toTarget = target - current;
    Vector3 past = output - target;
    // A positive dot product means the output lies beyond the target as seen from the start, which
    // replaces the scalar version's comparison of signs.
    if (toTarget.x * past.x + toTarget.y * past.y + toTarget.z * past.z > 0) {
        output = target;
        velocity = Vector3();
    }
    return output;
}
}  // namespace Mathf

}  // namespace platform
