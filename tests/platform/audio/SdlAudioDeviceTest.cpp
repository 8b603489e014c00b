// SDL_mixer through the dummy sound driver: a real mixer thread ends the clips, and the
// finished notice still reaches the game on the main thread, from the frame loop.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "AudioTestKit.h"
#include "platform/audio/SdlAudioDevice.h"
#include "platform/system/Log.h"

using namespace platform;
using audio_test::AudioFixture;

namespace {

class SdlAudioDeviceTest : public AudioFixture {
protected:
    void SetUp() override {
        LogCapture quiet;
        audio().UseBackend(AudioBackend::Sdl);
        if (audio().nullDevice()) GTEST_SKIP() << "no SDL dummy sound driver here";
    }
    void TearDown() override {
        audio().UseBackend(AudioBackend::Null);  // closes the mixer before the next test
    }
    // Steps frames in step with the wall clock, as the game's loop would.
    bool RunRealtimeUntil(const std::function<bool()>& done, double seconds = 5) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            h.RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    audio_test::ScopedSoundDriver driver_{"dummy"};
};

}  // namespace

TEST_F(SdlAudioDeviceTest, FinishedNoticeArrivesOnTheMainThreadInTheFrameLoop) {
    AudioClipPtr clip = Clip("blip", 0.05);
    ASSERT_TRUE(clip);
    EXPECT_STREQ(audio().Device().Name(), "sdl");
    EXPECT_NEAR(clip->length(), 0.05, 0.002) << "length of the decoded, resampled chunk";

    std::thread::id noticedOn;
    bool inFrameLoop = false;
    int notices = 0;
    VoiceDef def;
    def.onFinished = [&] {
        ++notices;
        noticedOn = std::this_thread::get_id();
        inFrameLoop = h.engine().InPhase(Phase::LateUpdate);
    };
    VoiceId voice = audio().Play(clip, std::move(def));
    ASSERT_NE(voice, kNoVoice);
    EXPECT_TRUE(audio().IsPlaying(voice));
    ASSERT_TRUE(RunRealtimeUntil([&] { return notices > 0; })) << "the mixer never ended the clip";
    EXPECT_EQ(noticedOn, std::this_thread::get_id());
    EXPECT_TRUE(inFrameLoop);
    EXPECT_FALSE(audio().IsPlaying(voice));
    h.RunFrames(5);
    EXPECT_EQ(notices, 1);
}

TEST_F(SdlAudioDeviceTest, StoppedAndLoopingVoicesSendNoNotice) {
    AudioClipPtr clip = Clip("blip", 0.05);
    int notices = 0;
    VoiceDef looping;
    looping.loop = true;
    looping.onFinished = [&] { ++notices; };
    VoiceId loop = audio().Play(clip, looping);
    VoiceDef once;
    once.onFinished = [&] { ++notices; };
    VoiceId stopped = audio().Play(clip, once);
    audio().Stop(stopped);
    // Let the mixer run well past the clip's length, twice over.
    RunRealtimeUntil([] { return false; }, 0.2);
    EXPECT_EQ(notices, 0);
    EXPECT_TRUE(audio().IsPlaying(loop));
    EXPECT_FALSE(audio().IsPlaying(stopped));
    audio().Stop(loop);
    // Voices free up for new sounds after a stop.
    for (int i = 0; i < AudioDevice::kVoiceCount; ++i)
        ASSERT_NE(audio().PlayOneShot(clip), kNoVoice);
}

// The mixer's own reader would allocate the 4 GiB the file claims; the file never reaches it.
TEST_F(SdlAudioDeviceTest, AFileThatLiesAboutItsSizeIsRefusedBeforeTheMixerReadsIt) {
    sounds.Add("sounds/lying.wav", audio_test::MakeLyingWav());
    LogCapture log;
    EXPECT_FALSE(audio().LoadClip("sounds/lying"));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(
        log.Contains("[Audio] Cannot load sound \"sounds/lying\": WAV chunk \"data\" "
                     "claims 4294904010 bytes but only 1 follow"));
}

TEST_F(SdlAudioDeviceTest, LoudSoundsTogetherNeverClipTheOutput) {
    // Six voices of a tone at 90 % of full scale add up to five times what the output holds.
    sounds.Add("sounds/loud.wav", audio_test::MakeWav(0.5, 44100, 1, 0.9));
    AudioClipPtr clip = audio().LoadClip("sounds/loud");
    ASSERT_TRUE(clip);
    for (int i = 0; i < 6; ++i)
        ASSERT_NE(audio().PlayOneShot(clip), kNoVoice);
    const auto& limiter = dynamic_cast<SdlAudioDevice&>(audio().Device()).limiter();
    ASSERT_TRUE(RunRealtimeUntil([&] { return limiter.samplesOut() >= 44100 * 2 / 4; }))
        << "the mixer never ran";
    EXPECT_GT(limiter.samplesOverFullScaleIn(), 1000u) << "the voices do add up past full scale";
    EXPECT_EQ(limiter.samplesOverFullScaleOut(), 0u);
}
