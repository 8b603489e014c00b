#pragma once
// AudioFileProbe: checks that file bytes are a WAV or Ogg Vorbis sound and reads its length,
// without sound hardware. The null device uses it so headless runs time clips like real ones.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

class AudioFileProbe {
public:
    // Length in seconds, or nothing with `error` saying why the bytes are not a playable sound.
    static std::optional<double> Length(std::string_view bytes, std::string& error);
    // False, with `error` saying which, when a size the file declares (the RIFF header, a WAV
    // chunk, an Ogg page) runs past its real end. Decoders allocate what a file declares, so
    // every sound passes this before any of them sees it.
    static bool CheckSizes(std::string_view bytes, std::string& error);

private:
    static bool CheckWavSizes(std::string_view bytes, std::string& error);
    static bool CheckOggSizes(std::string_view bytes, std::string& error);
    static std::optional<double> WavLength(std::string_view bytes, std::string& error);
    static std::optional<double> OggVorbisLength(std::string_view bytes, std::string& error);
};

}  // namespace platform
