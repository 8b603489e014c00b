#pragma once
// HumanoidLimbs: what the humanoid animations share: keying the arms (the main pair and any
// extra arms together), the parts that keep moving whatever the figure does (tail, wings,
// ears), and the blow, shot and hit effects.
//
// The set-up pose of the plan (right-facing), which these angles are added to: front arm
// hanging a little forward with the forearm held forward, back arm hanging, legs straight.
// Positive turns swing a hanging limb forward, lean the torso back and tilt the head up.

#include <vector>

#include "HumanoidDescription.h"
#include "Motion.h"

namespace figuregen {

using Keys = std::vector<MotionKey>;

class HumanoidLimbs {
public:
    explicit HumanoidLimbs(const HumanoidBody& body) : b(body) {}

    // The same keys `delay` seconds later, holding the first value until then.
    static Keys Later(Keys keys, float delay);
    static Keys Scaled(Keys keys, float factor);

    // Front arms: the main pair and any extra arms, the extras following a little later in
    // one-shot motions so a many-armed figure strikes in a ripple.
    void Front(Motion& m, const Keys& upper, const Keys& lower, bool ripple = true) const;
    void Back(Motion& m, const Keys& upper, const Keys& lower, bool ripple = true) const;
    // Optional parts that keep moving whatever the figure does.
    void Extras(Motion& m, int cycles = 1) const;

    // The slash effect flashing at the given times.
    static void Slashes(Motion& m, std::vector<float> times);
    static void Muzzles(Motion& m, std::vector<float> times);
    static void Flash(Motion& m);

protected:
    const HumanoidBody& b;
};

}  // namespace figuregen
