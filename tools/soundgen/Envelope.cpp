/*
 * Turns ADSR settings and a time into a level, keeping no state: HeldLevel covers attack, decay
 * and sustain, and Level adds the release.
 */
#include "Envelope.h"

#include <algorithm>

namespace soundgen {

double Envelope::HeldLevel(const Adsr& env, double t) {
    const double attack = std::max(env.attack, kMinEdge);
    if (t < attack) return t / attack;
    if (env.decay <= 0) return env.sustain;
    const double x = std::min((t - attack) / env.decay, 1.0);
    return env.sustain + (1 - env.sustain) * (1 - x) * (1 - x);
}

double Envelope::Level(const Adsr& env, double hold, double t) {
    if (t < 0) return 0;
    if (t < hold) return HeldLevel(env, t);
    const double release = std::max(env.release, kMinEdge);
    const double y = (t - hold) / release;
    if (y >= 1) return 0;
    // Falls from the level reached at `hold`, so a note let go mid-attack doesn't jump to full
    // level first.
    return HeldLevel(env, hold) * (1 - y) * (1 - y);
}

}  // namespace soundgen
