/*
 * Builds the whole file in memory: a header whose sizes follow from the sample count, then the
 * samples as 16-bit numbers, with one little-endian writer for all the numbers.
 */
#include "WavFile.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

// Emits the lowest byte first whatever the machine's own order: 44100 (0xAC44) in 4 bytes becomes
// 44 AC 00 00.
void WavFile::PutLe(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i, value >>= 8)
        out.push_back(static_cast<char>(value & 0xFF));
}

std::string WavFile::Encode(const std::vector<float>& samples, int sampleRate) {
    constexpr int kChannels = 1;
    constexpr int kBytesPerSample = 2;
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * kBytesPerSample);
    std::string out;
    out.reserve(kHeaderBytes + dataBytes);
    out += "RIFF";
    // This size leaves out the tag before it and itself, 8 bytes of the 44-byte header, hence 36.
    PutLe(out, 36 + dataBytes, 4);
    out += "WAVE";
    out += "fmt ";
    PutLe(out, 16, 4);  // size of the format block
    PutLe(out, 1, 2);   // PCM
    PutLe(out, kChannels, 2);
    PutLe(out, sampleRate, 4);
    PutLe(out, sampleRate * kChannels * kBytesPerSample, 4);  // bytes per second
    PutLe(out, kChannels * kBytesPerSample, 2);               // bytes per frame
    PutLe(out, 8 * kBytesPerSample, 2);                       // bits per sample
    out += "data";
    PutLe(out, dataBytes, 4);
    for (float s : samples) {
        const double clipped = std::clamp(static_cast<double>(s), -1.0, 1.0);
        // Scaling by 32767 keeps +1 within int16_t; 0.5 gives 16383.5, which rounds to 16384.
        const auto value = static_cast<int16_t>(std::lround(clipped * 32767));
        PutLe(out, static_cast<uint16_t>(value), 2);
    }
    return out;
}

}  // namespace soundgen
