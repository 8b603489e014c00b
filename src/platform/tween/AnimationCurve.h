#pragma once
// An authored curve: Hermite keyframes (time, value, in and out tangents), flat outside the
// first and last key. Used as a tween ease and by content that shapes values over time.

#include <initializer_list>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace platform {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key
    float outTangent = 0;  // slope leaving the key; an infinite tangent holds the value (a step)
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys in any order; they are sorted by time. Keys with a non-finite time or value are
    // dropped with a log line.
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // From content: [[time, value, inTangent, outTangent], ...]; [time, value] means flat
    // tangents. Malformed entries are logged and skipped.
    static AnimationCurve FromJson(const nlohmann::json& data);
    // The straight line from (0, 0) to (1, 1).
    static AnimationCurve Linear();

    // 0 for a curve without keys.
    float Evaluate(float time) const;
    const std::vector<Keyframe>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }
    // Time of the last key (0 without keys).
    float EndTime() const { return keys_.empty() ? 0 : keys_.back().time; }

private:
    void Normalize();
    std::vector<Keyframe> keys_;
};

}  // namespace platform
