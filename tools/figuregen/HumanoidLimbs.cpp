/*
 * Supplies the keying shared by the humanoid motions: spreading arm keys over extra arm pairs,
 * waving loose parts and timing effects. Front and Back key the main arm as given, then pass
 * changed copies through Scaled and Later. The body is held by reference, so it must outlive this
 * object.
 */
#include "HumanoidLimbs.h"

#include <string>

namespace figuregen {

Keys HumanoidLimbs::Later(Keys keys, float delay) {
    if (delay <= 0 || keys.empty()) return keys;
    for (MotionKey& key : keys)
        key.time += delay;
    // The shifted first key would leave the start open, so its value is repeated at 0: a key of 5
    // at 0 delayed by 0.06 becomes 5 at 0 and at 0.06.
    keys.insert(keys.begin(), MotionKey{0, keys.front().x, keys.front().y, Ease::InOut()});
    return keys;
}

Keys HumanoidLimbs::Scaled(Keys keys, float factor) {
    for (MotionKey& key : keys) {
        key.x *= factor;
        key.y *= factor;
    }
    return keys;
}

void HumanoidLimbs::Front(Motion& m, const Keys& upper, const Keys& lower, bool ripple) const {
    m.Rotate("arm_front_upper", upper);
    m.Rotate("arm_front_lower", lower);
    for (int i = 1; i <= b.extraArms; ++i) {
        std::string prefix = "arm" + std::to_string(i) + "_front";
        float delay = ripple ? 0.06f * i : 0;
        // With ripple, the second extra arm repeats an upper turn of 95 in full, 0.12 later;
        // without it, the arm turns 76 at once.
        m.Rotate(prefix + "_upper", Later(Scaled(upper, ripple ? 1.f : 0.8f), delay));
        m.Rotate(prefix + "_lower", Later(Scaled(lower, 0.8f), delay));
    }
}
void HumanoidLimbs::Back(Motion& m, const Keys& upper, const Keys& lower, bool ripple) const {
    m.Rotate("arm_back_upper", upper);
    m.Rotate("arm_back_lower", lower);
    for (int i = 1; i <= b.extraArms; ++i) {
        std::string prefix = "arm" + std::to_string(i) + "_back";
        float delay = ripple ? 0.06f * i : 0;
        m.Rotate(prefix + "_upper", Later(Scaled(upper, 0.8f), delay));
        m.Rotate(prefix + "_lower", Later(Scaled(lower, 0.8f), delay));
    }
}
void HumanoidLimbs::Extras(Motion& m, int cycles) const {
    m.Wave("tail", 12, cycles);
    m.Wave("wing_near", 10, cycles, 1);
    m.Wave("wing_far", 8, cycles, 2);
    m.Wave("ear_front", 5, cycles, 1);
    m.Wave("ear_back", 5, cycles, 2);
}

void HumanoidLimbs::Slashes(Motion& m, std::vector<float> times) {
    std::vector<ShowKey> show{{0, ""}};
    std::vector<TintKey> tint;
    for (float t : times) {
        // A slash at 0.4 shows from 0.36 to 0.5 while its alpha fades to nothing. Times closer
        // than 0.14 would overlap.
        show.push_back({t - 0.04f, "slash"});
        show.push_back({t + 0.1f, ""});
        tint.push_back({t - 0.04f, "ffffffff"});
        tint.push_back({t + 0.1f, "ffffff00"});
    }
    m.Show("effect_slash", show).Tint("effect_slash", tint);
}
void HumanoidLimbs::Muzzles(Motion& m, std::vector<float> times) {
    std::vector<ShowKey> show{{0, ""}};
    for (float t : times) {
        show.push_back({t, "muzzle"});
        show.push_back({t + 0.06f, ""});
    }
    // Both hands get the keys, since a weapon skin fills just one of these slots.
    m.Show("effect_muzzle_r", show).Show("effect_muzzle_l", show);
}
void HumanoidLimbs::Flash(Motion& m) {
    m.Show("effect_hit", {{0, "hit_flash"}, {0.2f, ""}});
    m.Tint("effect_hit", {{0, "ffffffff"}, {0.2f, "ffffff00"}});
}

}  // namespace figuregen
