#pragma once
// Master: the last step before a buffer is written. It takes out any DC offset, brings the
// sound to a common loudness (as heard on a phone) without letting its peak pass the ceiling, and
// fades its ends so it starts and stops without a click. Music loops are treated as circles: no
// fades, and the offset filter runs on round the seam.

#include <vector>

namespace soundgen {

struct MasterSettings {
    double loudnessDb = -13;       // target RMS level (dBFS) of the loudest window
    double loudnessWindow = 0.05;  // seconds; 0 = the whole buffer (music)
    double ceilingDb = -1.5;       // peak never above this (dBFS)
    double fadeIn = 0.002;         // seconds
    double fadeOut = 0.01;         // seconds
    bool looped = false;
};

class Master {
public:
    static void Finish(std::vector<float>& samples, double sampleRate,
                       const MasterSettings& settings);

    static double PeakDb(const std::vector<float>& samples);
    // RMS level (dBFS) of the loudest window of `window` seconds (0: of the whole buffer),
    // leaving out the deep bass a phone speaker does not play.
    static double LoudnessDb(const std::vector<float>& samples, double sampleRate, double window);
    static double DbToGain(double db);
    static double GainToDb(double gain);

private:
    static void RemoveDc(std::vector<float>& samples, double sampleRate, bool looped);
    static void FadeEnds(std::vector<float>& samples, double sampleRate, double fadeIn,
                         double fadeOut);
};

}  // namespace soundgen
