/*
 * Builds WAV files byte by byte in memory and puts them in a temporary folder that serves as the
 * assets root. MakeWav writes a 44-byte header and then the samples, and MakeLyingWav cuts and
 * patches its result. The two scoped classes change process-wide state, the assets root and an
 * environment variable, in their constructors and undo it in their destructors, so they must
 * outlive the code that relies on them.
 */
#include "AudioTestKit.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/system/Assets.h"

namespace fs = std::filesystem;

namespace audio_test {

namespace {
void PutLe(std::string& out, uint32_t value, int bytes) {
    // Lowest byte first, whatever the host's byte order: 16 in two bytes becomes 0x10, 0x00.
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}
}  // namespace

std::string MakeWav(double seconds, int rate, int channels, double peak) {
    const uint32_t frames = static_cast<uint32_t>(std::lround(seconds * rate));
    // Two bytes a sample: 0.01 s at 8000 Hz mono is 80 frames, so 160 bytes.
    const uint32_t dataBytes = frames * channels * 2;
    std::string out = "RIFF";
    // The RIFF size leaves out its own 8 bytes: 44 - 8 = 36, plus the data.
    PutLe(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);  // PCM
    PutLe(out, channels, 2);
    PutLe(out, rate, 4);
    PutLe(out, rate * channels * 2, 4);
    PutLe(out, channels * 2, 2);
    PutLe(out, 16, 2);
    out += "data";
    PutLe(out, dataBytes, 4);
    for (uint32_t f = 0; f < frames; ++f) {
        // The phase moves 0.2 radians a frame, so the pitch rises with the rate: about 255 Hz at
        // 8000. A peak of at most 1 keeps the sample within 16 bits.
        const auto sample = static_cast<int16_t>(std::lround(peak * 32767 * std::sin(f * 0.2)));
        for (int c = 0; c < channels; ++c)
            PutLe(out, static_cast<uint16_t>(sample), 2);
    }
    return out;
}

std::string MakeLyingWav() {
    // Keeps the 44-byte header and a single byte of sound.
    std::string wav = MakeWav(0.01).substr(0, 45);
    wav.replace(4, 4, std::string("\x25\0\0\0", 4));         // RIFF size: the 37 bytes after it
    wav.replace(40, 4, std::string("\xca\x08\xff\xff", 4));  // data size
    return wav;
}

ScopedSoundDriver::ScopedSoundDriver(const char* driver) {
    // Copied into a string at once, because setenv may invalidate the pointer getenv returned. The
    // flag tells a variable that was unset from one set to nothing.
    if (const char* now = getenv("SDL_AUDIODRIVER")) {
        previous_ = now;
        hadPrevious_ = true;
    }
    setenv("SDL_AUDIODRIVER", driver, 1);
}

ScopedSoundDriver::~ScopedSoundDriver() {
    if (hadPrevious_)
        setenv("SDL_AUDIODRIVER", previous_.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}

SoundFolder::SoundFolder() {
    std::string pattern = (fs::temp_directory_path() / "towerkin-audio-XXXXXX").string();
    // mkdtemp fills in the X's inside pattern itself, so pattern holds the real path afterwards.
    path_ = mkdtemp(pattern.data()) ? pattern : std::string();
    platform::Assets::SetRoot(path_);
}

SoundFolder::~SoundFolder() {
    platform::Assets::SetRoot("");
    // The error_code overload reports a failed removal without throwing, which a destructor must
    // not do.
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
}

void SoundFolder::Add(const std::string& relativePath, const std::string& bytes) {
    fs::path file = fs::path(path_) / relativePath;
    fs::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before a clip is loaded.
    std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace audio_test
