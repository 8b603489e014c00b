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
