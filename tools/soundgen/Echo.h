#pragma once
// Echo: repeats of a sound, each quieter and darker than the last (a feedback delay with a low
// pass in the loop). A little gives jingles and leads some room; it costs next to nothing.

#include <vector>

namespace soundgen {

struct EchoSettings {
    double delay = 0;       // seconds between repeats; 0 = no echo
    double feedback = 0.3;  // level of each repeat against the one before, 0..<1
    double mix = 0.3;       // level of the repeats against the dry sound
    double damping = 3500;  // Hz: the low pass each repeat goes through

    bool On() const { return delay > 0 && mix > 0; }
    // Seconds until the repeats have died away (below 2 % of the dry sound).
    double Tail() const;
};

class Echo {
public:
    // Adds the repeats to `samples`. With `looped`, repeats that run past the end come back in
    // at the start, so a music loop stays seamless.
    static void Apply(const EchoSettings& echo, std::vector<float>& samples, double sampleRate,
                      bool looped);
};

}  // namespace soundgen
