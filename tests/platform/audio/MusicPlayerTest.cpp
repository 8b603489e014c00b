// Music on the null device: fades on real time, crossfades, stop, pause and resume.
#include <gtest/gtest.h>

#include "AudioTestKit.h"
#include "platform/system/Log.h"
#include "platform/time/Time.h"

using namespace platform;
using audio_test::AudioFixture;

namespace {

// Plays tracks through the service's MusicPlayer and compares the volume the player reports with
// the one the device uses; the two part when the music bus is muted. Play and Stop set up a fade,
// and running frames carries it on. A new track gets a new voice, so tests keep the old VoiceId
// when they need to watch the outgoing track.
class MusicPlayerTest : public AudioFixture {
protected:
    MusicPlayer& music() { return audio().music(); }
    // The volume the device plays the current track at.
    float DeviceVolume(VoiceId voice) {
        // -1 stands for a voice the device has no state for. No expected volume is negative, so
        // the comparison fails instead of an empty optional being read.
        auto state = Inspect(voice);
        return state ? state->volume : -1.0f;
    }
};

}  // namespace

TEST_F(MusicPlayerTest, FadeInIsLinearOnRealTimeEvenWhileTheGameIsPaused) {
    AudioClipPtr song = Clip("home", 3);
    // A scale of 0 stops game time. The same expected volumes for both scales show that the fade
    // does not use it.
    struct Case {
        float timeScale;
    } cases[] = {{1}, {0}};
    for (const Case& c : cases) {
        Time::SetTimeScale(c.timeScale);
        music().Play(song, 0.8f, 1.0f);
        EXPECT_FLOAT_EQ(music().volume(), 0);
        h.RunFor(0.5);
        EXPECT_NEAR(music().volume(), 0.4f, 1e-4) << "time scale " << c.timeScale;
        EXPECT_NEAR(DeviceVolume(music().voice()), 0.4f, 1e-4);
        h.RunFor(0.5);
        EXPECT_FLOAT_EQ(music().volume(), 0.8f);
        h.RunFor(0.5);
        EXPECT_FLOAT_EQ(DeviceVolume(music().voice()), 0.8f) << "holds at its target";
        // Needed between rounds: playing the same song again would carry on with the running voice
        // at 0.8 instead of fading in from 0.
        music().Stop();
    }
    // The scale is set through a static call, outside the fixture's members, so it is put back by
    // hand.
    Time::SetTimeScale(1);
}

TEST_F(MusicPlayerTest, FadeOutStopsTheTrackAndCallsBackOnceWhenSilent) {
    AudioClipPtr song = Clip("home", 3);
    music().Play(song, 1);
    VoiceId voice = music().voice();
    int stopped = 0;
    music().Stop(1.0f, [&] { ++stopped; });
    h.RunFor(0.5);
    EXPECT_NEAR(DeviceVolume(voice), 0.5f, 1e-4);
    EXPECT_TRUE(music().isPlaying());
    EXPECT_EQ(stopped, 0);
    h.RunFor(0.5);
    EXPECT_FALSE(music().isPlaying());
    EXPECT_FALSE(audio().IsPlaying(voice));
    EXPECT_EQ(stopped, 1);
    h.RunFor(1);
    EXPECT_EQ(stopped, 1);

    int immediate = 0;
    music().Stop(1.0f, [&] { ++immediate; });
    EXPECT_EQ(immediate, 1) << "no music: called back at once";
}

TEST_F(MusicPlayerTest, PlayingTheSameTrackAgainTakesBackAStopAndDoesNotRestart) {
    AudioClipPtr song = Clip("home", 3);
    music().Play(song, 1, 0.5f);
    h.RunFor(1);
    VoiceId voice = music().voice();
    bool stopped = false;
    music().Stop(1.0f, [&] { stopped = true; });  // music switched off...
    // The stop is a quarter done here. The two seconds run after the next Play are longer than the
    // rest of it, so a stop still pending would end the track and set the flag.
    h.RunFor(0.25);
    music().Play(song, 1, 0.5f);  // ...and on again before the fade ends
    h.RunFor(2);
    EXPECT_TRUE(music().isPlaying());
    EXPECT_EQ(music().voice(), voice) << "same voice, not restarted";
    // 1 + 0.25 + 2 = 3.25 seconds played without a break, which is 0.25 into the second pass of a
    // 3-second loop.
    EXPECT_NEAR(Inspect(voice)->position, 3.25 - 3.0, 1e-6) << "looped on from where it was";
    EXPECT_FLOAT_EQ(music().volume(), 1);
    EXPECT_FALSE(stopped) << "the stop that was taken back never completes";
}

TEST_F(MusicPlayerTest, NewTrackCrossfadesWithTheOldOne) {
    AudioClipPtr home = Clip("home", 3);
    AudioClipPtr level = Clip("level", 3);
    music().Play(home, 0.6f);
    VoiceId oldVoice = music().voice();
    music().Play(level, 1.0f, 1.0f);
    VoiceId newVoice = music().voice();
    ASSERT_NE(oldVoice, newVoice);
    EXPECT_EQ(music().clip(), level);
    h.RunFor(0.5);
    // The old track fades out over the new one's fade time: halfway through, 0.6 has dropped to
    // 0.3 while the new track has risen to 0.5.
    EXPECT_NEAR(DeviceVolume(oldVoice), 0.3f, 1e-4);
    EXPECT_NEAR(DeviceVolume(newVoice), 0.5f, 1e-4);
    h.RunFor(0.5);
    EXPECT_FALSE(audio().IsPlaying(oldVoice));
    EXPECT_FLOAT_EQ(DeviceVolume(newVoice), 1.0f);

    // Without a fade the old track goes at once.
    music().Play(home, 0.5f);
    EXPECT_FALSE(audio().IsPlaying(newVoice));
    EXPECT_FLOAT_EQ(DeviceVolume(music().voice()), 0.5f);
    EXPECT_EQ(device().busyVoiceCount(), 1);
}

TEST_F(MusicPlayerTest, PauseHoldsTheTrackAndItsFade) {
    AudioClipPtr song = Clip("home", 3);
    music().Play(song, 1, 1.0f);
    h.RunFor(0.5);
    // The first round pauses the music alone, the second the whole service. No frames run between
    // a resume and the next pause, so both rounds start and end at volume 0.5 and position 0.5.
    for (bool everything : {false, true}) {
        if (everything)
            audio().PauseAll();
        else
            music().Pause();
        h.RunFor(2);
        EXPECT_TRUE(Inspect(music().voice())->paused);
        EXPECT_NEAR(music().volume(), 0.5f, 1e-4);
        EXPECT_NEAR(Inspect(music().voice())->position, 0.5, 1e-6);
        if (everything)
            audio().ResumeAll();
        else
            music().Resume();
    }
    // Of all the time run, only 0.5 + 0.25 seconds were unpaused, which gives 0.75 for both the
    // fade and the position.
    h.RunFor(0.25);
    EXPECT_NEAR(music().volume(), 0.75f, 1e-4);
    EXPECT_NEAR(Inspect(music().voice())->position, 0.75, 1e-6);
}

TEST_F(MusicPlayerTest, JingleThatDoesNotLoopReportsItsEndOnce) {
    AudioClipPtr jingle = Clip("win", 0.5);
    int finished = 0;
    music().Play(jingle, 1, 0, false, [&] { ++finished; });
    h.RunFor(0.4);
    EXPECT_TRUE(music().isPlaying());
    h.RunFor(0.1);
    EXPECT_FALSE(music().isPlaying());
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(music().clip());
    h.RunFor(1);
    EXPECT_EQ(finished, 1);

    music().Play(jingle, 1, 0, false, [&] { ++finished; });
    music().Stop();
    // Longer than the jingle, so an end reported late would still be counted.
    h.RunFor(1);
    EXPECT_EQ(finished, 1) << "a stopped track never reports an end";
}

TEST_F(MusicPlayerTest, MutedMusicFadesOnSilently) {
    AudioClipPtr song = Clip("home", 3);
    audio().SetBusMuted(AudioBus::Music, true);
    music().Play(song, 1, 1.0f);
    h.RunFor(0.5);
    EXPECT_FLOAT_EQ(DeviceVolume(music().voice()), 0);
    EXPECT_NEAR(music().volume(), 0.5f, 1e-4);
    audio().SetBusMuted(AudioBus::Music, false);
    // The device joins the fade where it stands, at half volume; lifting the mute does not start
    // it again.
    EXPECT_NEAR(DeviceVolume(music().voice()), 0.5f, 1e-4);
}

TEST_F(MusicPlayerTest, ChangingTheDeviceEndsTheMusicButAStopStillCallsBack) {
    AudioClipPtr song = Clip("home", 3);
    music().Play(song, 1);
    int stopped = 0;
    music().Stop(1.0f, [&] { ++stopped; });
    audio_test::ScopedSoundDriver failing("no_such_driver");  // SDL falls back to null
    LogCapture quiet;
    audio().UseBackend(AudioBackend::Sdl);
    // No frame has run since Stop, so the switch itself completes the pending stop. Otherwise a
    // caller waiting for silence would never hear back once the voice is gone.
    EXPECT_EQ(stopped, 1);
    EXPECT_FALSE(music().isPlaying());
    music().Play(song, 1);  // plays on the new device
    EXPECT_TRUE(music().isPlaying());
    // Two seconds outlast the old one-second fade, so a second callback from it would show.
    h.RunFor(2);
    EXPECT_EQ(stopped, 1);
}
