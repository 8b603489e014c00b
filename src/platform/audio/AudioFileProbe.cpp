/*
 * Reads WAV and Ogg headers straight from bytes in memory, to check the sizes they declare and to
 * work out a sound's length. Length runs CheckSizes first and then picks a reader by the file's
 * opening tags. Numbers are put together byte by byte, so neither the host's byte order nor the
 * alignment of the data matters. A refusal comes with its reason in error.
 */
#include "platform/audio/AudioFileProbe.h"

#include <SDL.h>

#include <cstdint>

#include <fmt/format.h>

namespace platform {

namespace {

// Starts from the highest byte: 10 00 00 00 in hex gives 16. The caller makes sure four bytes are
// there. Without the uint8_t cast, bytes from 0x80 up could be sign-extended and spoil the result.
uint32_t ReadLe32(const char* p) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<uint8_t>(p[i]);
    return v;
}

int64_t ReadLe64(const char* p) {
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i)
        v = (v << 8) | static_cast<uint8_t>(p[i]);
    // Eight FF bytes come out as -1, which OggVorbisLength relies on.
    return static_cast<int64_t>(v);
}

bool StartsWith(std::string_view bytes, size_t at, std::string_view tag) {
    // The size is tested first, because substr throws when its start lies past the end.
    return bytes.size() >= at + tag.size() && bytes.substr(at, tag.size()) == tag;
}

constexpr size_t kOggPageHeader = 27;  // fixed part, before the segment table
constexpr uint64_t kRiffHeader = 12;   // "RIFF", size, "WAVE"
constexpr uint64_t kChunkHeader = 8;   // id, size

}  // namespace

std::optional<double> AudioFileProbe::Length(std::string_view bytes, std::string& error) {
    if (!CheckSizes(bytes, error)) return std::nullopt;
    if (StartsWith(bytes, 0, "RIFF") && StartsWith(bytes, 8, "WAVE"))
        return WavLength(bytes, error);
    if (StartsWith(bytes, 0, "OggS")) return OggVorbisLength(bytes, error);
    error = "not a WAV or OGG file";
    return std::nullopt;
}

bool AudioFileProbe::CheckSizes(std::string_view bytes, std::string& error) {
    if (StartsWith(bytes, 0, "RIFF")) return CheckWavSizes(bytes, error);
    if (StartsWith(bytes, 0, "OggS")) return CheckOggSizes(bytes, error);
    return true;  // not a format whose sizes are known here; the decoder refuses it
}

bool AudioFileProbe::CheckWavSizes(std::string_view bytes, std::string& error) {
    if (bytes.size() < kRiffHeader) {
        error = "truncated WAV file";
        return false;
    }
    // The size field leaves out the tag and itself, so 36 means a file of 44 bytes. The 64-bit sum
    // cannot wrap for a field near the 32-bit limit.
    const uint64_t riffEnd = uint64_t{ReadLe32(bytes.data() + 4)} + kChunkHeader;
    if (riffEnd > bytes.size()) {
        error = fmt::format("WAV file claims {} bytes but holds {}", riffEnd, bytes.size());
        return false;
    }
    bool format = false, data = false;
    for (uint64_t at = kRiffHeader; at + kChunkHeader <= riffEnd;) {
        const std::string_view id = bytes.substr(at, 4);
        const uint64_t size = ReadLe32(bytes.data() + at + 4);
        // Compares with the room left; the loop condition keeps that subtraction from going below
        // zero. With riffEnd 44 and a chunk at 36, 0 bytes are left, so a claim of 1 fails.
        if (size > riffEnd - at - kChunkHeader) {
            error = fmt::format("WAV chunk {:?} claims {} bytes but only {} follow", id, size,
                                riffEnd - at - kChunkHeader);
            return false;
        }
        format = format || id == "fmt ";
        data = data || id == "data";
        // A 5-byte chunk moves on by 8 + 5 + 1 = 14. A missing final pad byte only carries the
        // position past riffEnd, which ends the loop.
        at += kChunkHeader + size + (size & 1);  // chunks are padded to an even size
    }
    if (!format || !data) {
        error = format ? "WAV file without a data chunk" : "WAV file without a format chunk";
        return false;
    }
    return true;
}

bool AudioFileProbe::CheckOggSizes(std::string_view bytes, std::string& error) {
    // Page after page from the start; bytes after the last page are not read by anyone.
    for (size_t at = 0; StartsWith(bytes, at, "OggS");) {
        // The first test proves that byte 26, the segment count, exists before the second reads
        // it; the second makes sure the whole segment table is there.
        if (bytes.size() - at < kOggPageHeader ||
            bytes.size() - at - kOggPageHeader < static_cast<uint8_t>(bytes[at + 26])) {
            error = "truncated OGG page";
            return false;
        }
        const size_t segments = static_cast<uint8_t>(bytes[at + 26]);
        // The body size is the sum of the segment table: entries 255, 255 and 10 make 520 bytes.
        size_t body = 0;
        for (size_t i = 0; i < segments; ++i)
            body += static_cast<uint8_t>(bytes[at + kOggPageHeader + i]);
        const size_t header = kOggPageHeader + segments;
        if (body > bytes.size() - at - header) {
            error = fmt::format("OGG page claims {} bytes but only {} follow", body,
                                bytes.size() - at - header);
            return false;
        }
        at += header + body;
    }
    return true;
}

std::optional<double> AudioFileProbe::WavLength(std::string_view bytes, std::string& error) {
    // SDL's reader copes with every WAV encoding SDL_mixer plays (PCM, float, ADPCM).
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 has SDL close rw on success and failure alike, which leaves only the buffer to free.
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length)) {
        error = SDL_GetError();
        return std::nullopt;
    }
    SDL_FreeWAV(buffer);
    // 16-bit stereo gives 16 / 8 × 2 = 4 bytes per frame, so 176400 decoded bytes at 44100 Hz last
    // one second.
    const double bytesPerFrame = SDL_AUDIO_BITSIZE(spec.format) / 8.0 * spec.channels;
    if (spec.freq <= 0 || bytesPerFrame <= 0) {
        error = "WAV file without a sample rate";
        return std::nullopt;
    }
    return length / bytesPerFrame / spec.freq;
}

std::optional<double> AudioFileProbe::OggVorbisLength(std::string_view bytes, std::string& error) {
    // First page: the Vorbis identification packet holds the sample rate.
    if (bytes.size() < kOggPageHeader) {
        error = "truncated OGG file";
        return std::nullopt;
    }
    // The packet follows the segment table: with one segment it starts at 27 + 1 = 28.
    const size_t packet = kOggPageHeader + static_cast<uint8_t>(bytes[26]);
    if (!StartsWith(bytes, packet, "\x01vorbis") || bytes.size() < packet + 16) {
        error = "OGG file without a Vorbis stream";
        return std::nullopt;
    }
    const uint32_t rate = ReadLe32(bytes.data() + packet + 12);
    if (rate == 0) {
        error = "OGG file without a sample rate";
        return std::nullopt;
    }
    // Last page: its granule position is the number of samples per channel in the stream.
    for (size_t at = bytes.size() - kOggPageHeader + 1; at-- > 0;) {
        if (!StartsWith(bytes, at, "OggS")) continue;
        const int64_t granule = ReadLe64(bytes.data() + at + 6);
        if (granule < 0) continue;  // -1 marks a page on which no packet ends
        return static_cast<double>(granule) / rate;
    }
    error = "OGG file without a valid length";
    return std::nullopt;
}

}  // namespace platform
