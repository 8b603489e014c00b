#pragma once
// WavFile: the bytes of a 16-bit PCM mono WAV file, the plainest format every player reads.

#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

class WavFile {
public:
    // Samples are -1..1; anything beyond is clipped to full scale rather than wrapping round.
    static std::string Encode(const std::vector<float>& samples, int sampleRate);

    static constexpr int kHeaderBytes = 44;

private:
    static void PutLe(std::string& out, uint32_t value, int bytes);
};

}  // namespace soundgen
