// Clip lengths read without sound hardware, and bytes that are not a sound refused.
#include <gtest/gtest.h>

#include <cstdint>

#include "AudioTestKit.h"
#include "platform/audio/AudioFileProbe.h"

using namespace platform;

namespace {

void PutLe(std::string& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i, value >>= 8)
        out.push_back(static_cast<char>(value & 0xFF));
}

// One Ogg page holding one packet (CRC left zero: the probe does not check it).
std::string OggPage(int64_t granule, const std::string& packet) {
    std::string page = "OggS";
    page.push_back(0);  // version
    page.push_back(0);  // header type
    PutLe(page, static_cast<uint64_t>(granule), 8);
    PutLe(page, 1, 4);  // stream serial
    PutLe(page, 0, 4);  // page sequence
    PutLe(page, 0, 4);  // CRC
    page.push_back(1);  // one segment
    page.push_back(static_cast<char>(packet.size()));
    return page + packet;
}

std::string VorbisIdentification(uint32_t rate) {
    std::string packet("\x01vorbis", 7);
    PutLe(packet, 0, 4);  // version
    packet.push_back(2);  // channels
    PutLe(packet, rate, 4);
    PutLe(packet, 0, 12);  // bit rates
    packet.push_back(static_cast<char>(0xB8));
    packet.push_back(1);
    return packet;
}

}  // namespace

// Files whose declared sizes run past their end are refused before any decoder sees them
// (a decoder allocates what the file claims), and say which size lied.
TEST(AudioFileProbeTest, RefusesFilesWhoseSizesLie) {
    const std::string wav = audio_test::MakeWav(0.5);
    auto withLe32 = [](std::string bytes, size_t at, uint32_t value) {
        std::string le;
        PutLe(le, value, 4);
        return bytes.replace(at, 4, le);
    };
    std::string oggPage = OggPage(100, "y");
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"data chunk claims 4 GiB", audio_test::MakeLyingWav(),
         "WAV chunk \"data\" claims 4294904010 bytes"},
        {"RIFF size past the end", withLe32(wav, 4, 0xfffffff0u), "WAV file claims"},
        {"format chunk past the end", withLe32(wav, 16, 0x7fffffffu), "WAV chunk \"fmt \""},
        {"no data chunk", wav.substr(0, 36).replace(4, 4, std::string("\x1c\0\0\0", 4)),
         "without a data chunk"},
        {"OGG page body past the end",
         OggPage(0, VorbisIdentification(8000)) + oggPage.substr(0, oggPage.size() - 1),
         "OGG page claims 1 bytes but only 0 follow"},
    };
    ASSERT_EQ(audio_test::MakeLyingWav().size(), 45u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(AudioFileProbe::CheckSizes(c.bytes, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        error.clear();
        EXPECT_FALSE(AudioFileProbe::Length(c.bytes, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    std::string error;
    EXPECT_TRUE(AudioFileProbe::CheckSizes(wav, error)) << error;
}

TEST(AudioFileProbeTest, ReadsTheLengthOfWavFiles) {
    struct Case {
        double seconds;
        int rate, channels;
    } cases[] = {{0.25, 8000, 1}, {1.5, 22050, 2}, {0.01, 44100, 1}};
    for (const Case& c : cases) {
        std::string error;
        auto length =
            AudioFileProbe::Length(audio_test::MakeWav(c.seconds, c.rate, c.channels), error);
        ASSERT_TRUE(length) << error;
        EXPECT_NEAR(*length, c.seconds, 1.0 / c.rate) << c.rate << " Hz, " << c.channels << " ch";
    }
}

TEST(AudioFileProbeTest, ReadsTheLengthOfOggVorbisFromItsLastPage) {
    const uint32_t rate = 44100;
    std::string file = OggPage(0, VorbisIdentification(rate)) + OggPage(-1, "x") +
                       OggPage(rate * 3 / 2, "y") + "trailing bytes after the last page";
    std::string error;
    auto length = AudioFileProbe::Length(file, error);
    ASSERT_TRUE(length) << error;
    EXPECT_DOUBLE_EQ(*length, 1.5);
}

TEST(AudioFileProbeTest, RefusesBytesThatAreNotASound) {
    const std::string wav = audio_test::MakeWav(0.5);
    const std::string cases[] = {
        "",
        "plain text, not a sound",
        wav.substr(0, 20),  // header cut short
        "OggS",             // page cut short
        OggPage(0,
                "\x01"
                "flac-like packet, not vorbis"),                  // another codec
        OggPage(0, VorbisIdentification(0)) + OggPage(100, "y"),  // no sample rate
        OggPage(-1, VorbisIdentification(8000)),                  // no page with a length
    };
    for (const std::string& bytes : cases) {
        std::string error;
        EXPECT_FALSE(AudioFileProbe::Length(bytes, error)) << "bytes: " << bytes.size();
        EXPECT_FALSE(error.empty());
    }
}
