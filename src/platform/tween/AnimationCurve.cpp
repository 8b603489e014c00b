/*
 * Keeps keyframes sorted by time and joins each neighbouring pair with a cubic Hermite segment.
 * Both constructors that take keys run Normalize, and FromJson and Linear go through them, because
 * the binary search in Evaluate relies on sorted, finite times.
 */
#include "platform/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/system/Log.h"

namespace platform {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : keys_(keys) {
    Normalize();
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    Normalize();
}

void AnimationCurve::Normalize() {
    // Tangents are not tested here, since an infinite one is a valid step. A NaN time has to go
    // before the sort, whose comparison would have no consistent order with it.
    auto bad = [](const Keyframe& k) { return !std::isfinite(k.time) || !std::isfinite(k.value); };
    size_t before = keys_.size();
    keys_.erase(std::remove_if(keys_.begin(), keys_.end(), bad), keys_.end());
    if (keys_.size() != before)
        Log::Warning(fmt::format("[Tween] Dropped {} curve key(s) with a non-finite time or value",
                                 before - keys_.size()));
    // A stable sort keeps keys of equal time in their given order. At such a time between the
    // ends, the curve jumps to the value of the last of them.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::FromJson(const nlohmann::json& data) {
    std::vector<Keyframe> keys;
    if (!data.is_array()) {
        Log::Error("[Tween] A curve must be an array of keys [time, value, in, out]");
        return {};
    }
    for (size_t i = 0; i < data.size(); ++i) {
        const nlohmann::json& key = data[i];
        bool numbers = key.is_array() && (key.size() == 2 || key.size() == 4) &&
                       std::all_of(key.begin(), key.end(), [](auto& v) { return v.is_number(); });
        if (!numbers) {
            Log::Error(
                fmt::format("[Tween] Curve key {} is not [time, value] or "
                            "[time, value, in, out]: {}",
                            i, key.dump()));
            // A bad key costs only itself; the remaining keys still form the curve.
            continue;
        }
        Keyframe k{key[0].get<float>(), key[1].get<float>()};
        if (key.size() == 4) {
            k.inTangent = key[2].get<float>();
            k.outTangent = key[3].get<float>();
        }
        keys.push_back(k);
    }
    return AnimationCurve(std::move(keys));
}

AnimationCurve AnimationCurve::Linear() {
    return {{0, 0, 1, 1}, {1, 1, 1, 1}};
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (!(time > keys_.front().time)) return keys_.front().value;  // NaN too
    if (time >= keys_.back().time) return keys_.back().value;
    // First key after `time`; the segment is [next - 1, next].
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    // The early returns leave `time` strictly between the first and last key, so both neighbours
    // exist. As a.time <= time < b.time, the span is above zero even when other keys share a time.
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    float span = b.time - a.time;
    // One non-finite tangent on either side of the segment is enough to hold a.value until b is
    // reached.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    float s = (time - a.time) / span;
    float s2 = s * s, s3 = s2 * s;
    // Hermite weights for s in 0..1. Tangents are slopes per unit of time, so they are multiplied
    // by the span. From (0, 0) to (2, 4) with slopes 2, time 1 gives s = 0.5 and 0.125*2*2 + 0.5*4
    // - 0.125*2*2 = 2, on the straight line.
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace platform
