#pragma once
// Envelope: the level of an ADSR envelope over time. Attack rises in a straight line; decay
// and release fall on a curve (fast at first), which sounds natural and never goes below 0.

#include "Layer.h"

namespace soundgen {

class Envelope {
public:
    // Level 0..1 at `t` seconds into a note held for `hold` seconds.
    static double Level(const Adsr& env, double hold, double t);

    // Shortest attack and release used, so that no layer starts or stops with a click.
    static constexpr double kMinEdge = 0.001;

private:
    static double HeldLevel(const Adsr& env, double t);
};

}  // namespace soundgen
