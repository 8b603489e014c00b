#pragma once
// SoundRecipe: how one game sound is made: its layers, an optional echo, and a loudness trim
// against the common level (quiet ticks and clicks sit a little lower).

#include <string>
#include <vector>

#include "Echo.h"
#include "Layer.h"

namespace soundgen {

struct SoundRecipe {
    std::string name;         // file name without ".wav": lower case with underscores
    std::string description;  // one line for the list of sounds
    std::vector<Layer> layers;
    EchoSettings echo;
    double loudnessDb = 0;  // trim, dB
    // Soft saturation of the mix (0 = none; 2 to 3 is warm): gives thumps and blasts the
    // overtones that let a small speaker carry them, and tames their peaks.
    double drive = 0;

    SoundRecipe& WithEcho(double delay, double feedback, double mix, double damping = 3500);
    SoundRecipe& Trim(double db);
    SoundRecipe& Drive(double amount);
};

}  // namespace soundgen
