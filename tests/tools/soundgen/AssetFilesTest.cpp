// The committed sounds and music: every file the game names is there, SDL_mixer loads it, and
// each is clean: short, never clipping, centred on zero, silent at its ends (no clicks), and
// each music file loops without a jump at its seam.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "SoundTestKit.h"

using namespace sound_test;

namespace {

// The sounds the pieces, the hero and the screens are authored with.
const char* const kRequiredSounds[] = {
    "hit_1",      "hit_2",      "hit_3",       "blow_1",        "blow_2",      "swing_1",
    "swing_2",    "swing_3",    "coin",        "coins",         "key",         "step",
    "surf",       "drop",       "drop_end",    "floor_destroy", "floor_build", "unlock",
    "chest_open", "win",        "lose",        "select",        "button",      "spin_tick",
    "spin_win",   "power_up",   "power_down",  "damage",        "get_item",    "get_weapon",
    "bomb",       "electric",   "enemy_die_1", "enemy_die_2",   "thud",        "tower_break",
    "grow",       "popup_open", "popup_close", "reward",        "card_flip",   "add_power",
    "goal",       "emerald",
};
const char* const kRequiredMusic[] = {"home", "level_1", "level_2", "level_3", "castle"};

constexpr double kCeilingDb = -1.0;
constexpr double kMaxDc = 0.002;    // of full scale
constexpr double kMaxEdge = 0.001;  // first and last sample, of full scale

std::string SoundsDir() {
    return AssetsDir() + "/sounds";
}
std::string MusicDir() {
    return AssetsDir() + "/music";
}

Wav Load(const std::string& path) {
    std::string error;
    auto bytes = ReadFile(path);
    EXPECT_TRUE(bytes) << path << " cannot be read";
    if (!bytes) return {};
    auto wav = DecodeWav(*bytes, error);
    EXPECT_TRUE(wav) << path << ": " << error;
    return wav ? *wav : Wav{};
}

void ExpectPlainPcm(const Wav& wav, int rate, const std::string& name) {
    EXPECT_TRUE(wav.signed16) << name << " is not 16-bit PCM";
    EXPECT_EQ(wav.channels, 1) << name;
    EXPECT_EQ(wav.rate, rate) << name;
}

void ExpectCleanLevels(const Wav& wav, const std::string& name) {
    EXPECT_LT(PeakDb(wav.samples), kCeilingDb) << name << " clips";
    EXPECT_GT(PeakDb(wav.samples), -20) << name << " is nearly silent";
    EXPECT_LT(std::abs(Mean(wav.samples)), kMaxDc) << name << " has a DC offset";
}

// The mixer, opened on the dummy driver for the length of a test.
class MixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&frequency, &format, &channels);
        bytesPerSecond_ = double(frequency) * channels * SDL_AUDIO_BITSIZE(format) / 8;
    }
    void TearDown() override {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // Seconds of a file as the mixer decoded it, or -1 when it would not load.
    double MixerSeconds(const std::string& path) {
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (!chunk) return -1;
        const double seconds = chunk->alen / bytesPerSecond_;
        Mix_FreeChunk(chunk);
        return seconds;
    }

    DummySoundDriver driver_;
    double bytesPerSecond_ = 1;
};

}  // namespace

TEST_F(MixerTest, EveryNamedSoundAndLoopLoadsInTheMixer) {
    struct Case {
        std::string path;
        double minSeconds, maxSeconds;
    };
    std::vector<Case> cases;
    for (const char* name : kRequiredSounds)
        cases.push_back({SoundsDir() + "/" + name + ".wav", 0.02, 1.0});
    for (const char* name : kRequiredMusic)
        cases.push_back({MusicDir() + "/" + name + ".wav", 20, 40});
    for (const Case& c : cases) {
        const double seconds = MixerSeconds(c.path);
        ASSERT_GE(seconds, 0) << c.path << ": " << Mix_GetError();
        EXPECT_GE(seconds, c.minSeconds) << c.path;
        EXPECT_LE(seconds, c.maxSeconds + 0.01) << c.path;
    }
}

TEST(SoundFilesTest, EverySoundIsShortCleanAndSilentAtItsEnds) {
    const std::vector<std::string> names = WavNames(SoundsDir());
    ASSERT_GE(names.size(), std::size(kRequiredSounds));
    for (const std::string& name : names) {
        const Wav wav = Load(SoundsDir() + "/" + name + ".wav");
        ASSERT_FALSE(wav.samples.empty()) << name;
        ExpectPlainPcm(wav, 44100, name);
        EXPECT_LE(wav.Seconds(), 1.0) << name;
        ExpectCleanLevels(wav, name);
        EXPECT_LE(std::abs(wav.samples.front()), kMaxEdge) << name << " starts with a click";
        EXPECT_LE(std::abs(wav.samples.back()), kMaxEdge) << name << " ends with a click";
    }
}

TEST(SoundFilesTest, MusicLoopsSeamlesslyAndStaysSmall) {
    const std::vector<std::string> names = WavNames(MusicDir());
    ASSERT_GE(names.size(), std::size(kRequiredMusic));
    uintmax_t totalBytes = 0;
    for (const std::string& name : names) {
        const std::string path = MusicDir() + "/" + name + ".wav";
        totalBytes += std::filesystem::file_size(path);
        const Wav wav = Load(path);
        ASSERT_GT(wav.samples.size(), 2u) << name;
        ExpectPlainPcm(wav, 22050, name);
        ExpectCleanLevels(wav, name);
        // Going round the seam, last sample to first, is no bigger a step than the loop
        // itself takes often: a cut-off note would jump far more.
        std::vector<float> steps;
        for (size_t i = 1; i < wav.samples.size(); ++i)
            steps.push_back(std::abs(wav.samples[i] - wav.samples[i - 1]));
        std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
        const float usualStep = steps[steps.size() * 99 / 100];
        EXPECT_LE(std::abs(wav.samples.front() - wav.samples.back()), usualStep) << name;
    }
    EXPECT_LE(totalBytes, 8.5e6) << "the music is too big to commit: shorten the loops";
}

TEST(SoundFilesTest, EverySoundIsListedInItsReadme) {
    for (const auto& [dir, names] : {std::pair{SoundsDir(), WavNames(SoundsDir())},
                                     std::pair{MusicDir(), WavNames(MusicDir())}}) {
        const auto readme = ReadFile(dir + "/README.md");
        ASSERT_TRUE(readme) << dir;
        for (const std::string& name : names)
            EXPECT_NE(readme->find("| `" + name + "` |"), std::string::npos) << dir << ": " << name;
    }
}
