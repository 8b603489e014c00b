/*
 * Lets the tests look at sounds as plain numbers: WAV bytes go through SDL's own reader and come
 * out as floats of the first channel, which the peak and mean measures then take. Failures to read
 * or decode come back as empty optionals, so each test decides how to report them. The dummy
 * driver guard changes the process environment, so it must exist before the audio device is
 * opened.
 */
#include "SoundTestKit.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "platform/system/AtomicFile.h"

namespace sound_test {

std::optional<Wav> DecodeWav(const std::string& bytes, std::string& error) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 hands `rw` to SDL, which closes it on failure too.
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length)) {
        error = SDL_GetError();
        return std::nullopt;
    }
    Wav wav;
    wav.rate = spec.freq;
    wav.channels = spec.channels;
    wav.bitsPerSample = SDL_AUDIO_BITSIZE(spec.format);
    wav.signed16 = spec.format == AUDIO_S16LSB;
    // Other formats still decode, but with no samples; callers must check `signed16` or the sample
    // count.
    if (wav.signed16 && wav.channels > 0) {
        const size_t frames = length / (2 * wav.channels);
        wav.samples.resize(frames);
        for (size_t i = 0; i < frames; ++i) {
            const Uint8* p = buffer + 2 * wav.channels * i;
            // The low byte comes first, and the cast restores the sign: bytes 00 80 make 32768,
            // which becomes -32768 and so -1.
            wav.samples[i] = static_cast<int16_t>(p[0] | (p[1] << 8)) / 32768.f;
        }
    }
    SDL_FreeWAV(buffer);
    return wav;
}

std::optional<std::string> ReadFile(const std::string& path) {
    return platform::AtomicFile::Read(path);
}

std::string AssetsDir() {
    return TOWERKIN_SOURCE_ASSETS;
}

std::vector<std::string> WavNames(const std::string& dir) {
    std::vector<std::string> names;
    std::error_code error;
    // With an error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(dir, error))
        if (entry.path().extension() == ".wav") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

double PeakDb(const std::vector<float>& samples) {
    float peak = 0;
    for (float s : samples)
        peak = std::max(peak, std::abs(s));
    // Silence has no logarithm, so it and an empty sound read as exactly -120; a peak of 0.5 gives
    // about -6.
    return peak > 0 ? 20 * std::log10(peak) : -120;
}

double Mean(const std::vector<float>& samples) {
    double sum = 0;
    for (float s : samples)
        sum += s;
    return samples.empty() ? 0 : sum / samples.size();
}

DummySoundDriver::DummySoundDriver() {
    // Copied before setenv, which may invalidate the pointer.
    if (const char* value = std::getenv("SDL_AUDIODRIVER")) {
        previous_ = value;
        hadPrevious_ = true;
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

DummySoundDriver::~DummySoundDriver() {
    if (hadPrevious_)
        setenv("SDL_AUDIODRIVER", previous_.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}

}  // namespace sound_test
