#pragma once
// Shared by the sound generator's tests: WAV bytes decoded by SDL (the reader the game's mixer
// uses), simple measures of a sound, and where the committed files live.

#include <optional>
#include <string>
#include <vector>

namespace sound_test {

struct Wav {
    int rate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    bool signed16 = false;       // 16-bit signed little-endian samples
    std::vector<float> samples;  // -1..1, first channel
    double Seconds() const { return rate > 0 ? double(samples.size()) / rate : 0; }
};

// Decodes WAV bytes with SDL; nothing when SDL refuses them (`error` says why).
std::optional<Wav> DecodeWav(const std::string& bytes, std::string& error);
std::optional<std::string> ReadFile(const std::string& path);

// The committed assets folder of the source tree.
std::string AssetsDir();
// Names (without ".wav") of the WAV files in a folder, sorted.
std::vector<std::string> WavNames(const std::string& dir);

double PeakDb(const std::vector<float>& samples);
double Mean(const std::vector<float>& samples);

// Sets SDL_AUDIODRIVER to "dummy" while it lives, so the mixer opens without sound hardware.
class DummySoundDriver {
public:
    DummySoundDriver();
    ~DummySoundDriver();
    DummySoundDriver(const DummySoundDriver&) = delete;
    DummySoundDriver& operator=(const DummySoundDriver&) = delete;

private:
    std::string previous_;
    bool hadPrevious_ = false;
};

}  // namespace sound_test
