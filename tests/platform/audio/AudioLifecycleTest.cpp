// The sound side of a phone's life cycle: silent while the app is away, and what a low-memory
// warning lets go is decoded again when next played.

#include <gtest/gtest.h>

#include "platform/audio/Audio.h"
#include "platform/core/AppLifecycle.h"
#include "platform/core/Harness.h"
#include "platform/system/Log.h"

namespace platform {
namespace {

// Sends app events straight to AppLifecycle, with no frames run in between, and reads the result
// from the Audio service of a headless engine. Each test gets a fresh fixture, and audio() asks
// the engine for the service at every call. One test follows the paused state through trips to the
// background, the other counts what a release of decoded sounds lets go.
class AudioLifecycleTest : public ::testing::Test {
protected:
    Audio& audio() { return h.engine().GetService<Audio>(); }
    void Send(AppEvent e) { AppLifecycle::Get().Handle(e); }
    // Declared before the harness, so it is built first and destroyed last and spans the engine's
    // whole life.
    LogCapture log;
    Harness h;
};

TEST_F(AudioLifecycleTest, SoundsPauseAwayAndResumeUnlessAFullScreenAdHoldsThem) {
    // Goes out before this test's first audio() call, so that the service is first asked for while
    // the app is away.
    Send(AppEvent::WillEnterBackground);
    EXPECT_TRUE(audio().allPaused()) << "sound first wanted while away starts silent";
    Send(AppEvent::DidEnterForeground);
    EXPECT_FALSE(audio().allPaused());
    Send(AppEvent::WillEnterBackground);
    EXPECT_TRUE(audio().allPaused());
    Send(AppEvent::DidEnterForeground);
    EXPECT_FALSE(audio().allPaused());

    audio().PauseAll();  // an advertisement is showing
    Send(AppEvent::WillEnterBackground);
    Send(AppEvent::DidEnterForeground);
    EXPECT_TRUE(audio().allPaused()) << "the ad resumes the sound when it closes, not the trip";
}

TEST_F(AudioLifecycleTest, LowMemoryDropsDecodedSoundsButNotOnesPlaying) {
    AudioClipPtr music = audio().LoadClip("sounds/button");
    AudioClipPtr effect = audio().LoadClip("sounds/bomb");
    ASSERT_TRUE(music && effect);
    VoiceDef looped;
    // A looping voice does not end by itself, so the music is surely in use at the first release.
    looped.loop = true;
    VoiceId playing = audio().Play(music, looped);
    ASSERT_NE(playing, kNoVoice);

    // Two clips are loaded and one is held by the looping voice, so only the effect counts.
    EXPECT_EQ(audio().ReleaseDecoded().items, 1u);
    EXPECT_TRUE(audio().IsPlaying(playing)) << "a playing sound is not dropped";
    EXPECT_NE(audio().PlayOneShot(effect), kNoVoice) << "decoded again when played";
    audio().Stop(playing);
    // The roles have swapped: Stop freed the music, and the one-shot now holds the effect.
    EXPECT_EQ(audio().ReleaseDecoded().items, 1u) << "the effect still plays; the music went";
    EXPECT_NE(audio().Play(music, looped), kNoVoice);
}

}  // namespace
}  // namespace platform
