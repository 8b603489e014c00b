// The Audio service on the null device: clips by path, one-shots, mute switches, the pause of
// everything, and finished notices delivered from the frame loop.
#include <gtest/gtest.h>

#include <vector>

#include "AudioTestKit.h"
#include "platform/system/Log.h"

using namespace platform;
using audio_test::AudioFixture;

namespace {
// Drives the Audio service through its public calls and reads the effect back from the null
// device. A clip with its settings goes in, a VoiceId comes out, and Inspect turns that id into
// the device's view of volume, position and pause. Voices advance and finished notices arrive
// while the harness runs frames, so a test has to run frames before it can expect a sound to end.
class AudioTest : public AudioFixture {};
}  // namespace

TEST_F(AudioTest, ClipsLoadByPathOnceAndAMissingOneIsLoggedOnce) {
    sounds.AddWav("sounds/click.wav", 0.25);
    AudioClipPtr clip = audio().LoadClip("sounds/click");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->file(), "sounds/click.wav");
    EXPECT_NEAR(clip->length(), 0.25, 1e-3);
    EXPECT_EQ(audio().LoadClip("sounds/click"), clip) << "cached";
    EXPECT_EQ(audio().LoadClip("sounds/click.wav")->file(), "sounds/click.wav");

    LogCapture log;
    // The bytes begin like a WAV file, so this load finds its file and fails on the content, while
    // the other path fails because there is no file.
    sounds.Add("sounds/broken.wav", "RIFF....WAVEnot really");
    // Six failed loads over two paths give one log line per path, so a failure has to be
    // remembered just as a loaded clip is.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(audio().LoadClip("sounds/nothing_here"));
        EXPECT_FALSE(audio().LoadClip("sounds/broken"));
    }
    EXPECT_EQ(log.Count("[Audio] Cannot load sound \"sounds/nothing_here\""), 1);
    EXPECT_EQ(log.Count("[Audio] Cannot load sound \"sounds/broken\""), 1);
    EXPECT_EQ(audio().PlayOneShot(nullptr), kNoVoice) << "a missing clip plays nothing";
    audio().music().Play(nullptr, 1, 1);
    EXPECT_FALSE(audio().music().isPlaying());
}

TEST_F(AudioTest, OneShotPlaysForItsLengthThenItsNoticeArrivesInTheFrameLoop) {
    AudioClipPtr clip = Clip("hit", 0.25);
    std::vector<bool> noticed;  // each notice: delivered in the LateUpdate phase?
    VoiceDef def;
    def.volume = 0.6f;
    def.onFinished = [&] {
        noticed.push_back(h.engine().InPhase(Phase::LateUpdate));
        // Safe to play again from inside the notice.
        audio().PlayOneShot(clip);
    };
    VoiceId voice = audio().Play(clip, std::move(def));
    ASSERT_NE(voice, kNoVoice);
    ASSERT_TRUE(Inspect(voice));
    EXPECT_FLOAT_EQ(Inspect(voice)->volume, 0.6f);

    h.RunFor(0.2);
    EXPECT_TRUE(audio().IsPlaying(voice));
    EXPECT_NEAR(Inspect(voice)->position, 0.2, 1e-6);
    EXPECT_TRUE(noticed.empty());
    h.RunFor(0.05);  // exactly its length
    EXPECT_FALSE(audio().IsPlaying(voice));
    ASSERT_EQ(noticed.size(), 1u);
    EXPECT_TRUE(noticed[0]) << "delivered by the audio step of the frame";
    EXPECT_EQ(device().busyVoiceCount(), 1) << "the one-shot played from the notice";
    // The sound played from the notice has no callback of its own, so its end within this second
    // adds no second entry.
    h.RunFor(1);
    EXPECT_EQ(noticed.size(), 1u) << "once";
}

TEST_F(AudioTest, StoppedVoiceIsSilentAndNotReportedAsFinished) {
    AudioClipPtr clip = Clip("hit", 0.25);
    int finished = 0;
    VoiceDef def;
    def.onFinished = [&] { ++finished; };
    VoiceId voice = audio().Play(clip, std::move(def));
    h.RunFor(0.1);
    audio().Stop(voice);
    EXPECT_FALSE(audio().IsPlaying(voice));
    EXPECT_EQ(device().busyVoiceCount(), 0);
    // The half second runs well past the clip's 0.25, so a notice that was merely late would show
    // up here.
    h.RunFor(0.5);
    EXPECT_EQ(finished, 0);
    // A kept id never reaches the next sound on the same device voice.
    VoiceId next = audio().PlayOneShot(clip);
    EXPECT_NE(next, voice);
    audio().Stop(voice);
    EXPECT_TRUE(audio().IsPlaying(next));
}

TEST_F(AudioTest, MuteSwitchesSilenceTheirBusOnly) {
    AudioClipPtr clip = Clip("loop", 1);
    VoiceDef music;
    music.bus = AudioBus::Music;
    music.volume = 0.5f;
    music.loop = true;
    VoiceId song = audio().Play(clip, std::move(music));
    VoiceDef sound;
    sound.volume = 0.8f;
    sound.loop = true;
    VoiceId hum = audio().Play(clip, std::move(sound));

    audio().SetBusMuted(AudioBus::Music, true);
    EXPECT_FLOAT_EQ(Inspect(song)->volume, 0);
    EXPECT_FLOAT_EQ(Inspect(hum)->volume, 0.8f);
    h.RunFor(0.5);
    EXPECT_NEAR(Inspect(song)->position, 0.5, 1e-6) << "muted music keeps its place";
    // The new volume is stored although nothing is heard: after the mute is lifted the song plays
    // at 0.3, not at the 0.5 it began with.
    audio().SetVolume(song, 0.3f);
    EXPECT_FLOAT_EQ(Inspect(song)->volume, 0) << "a volume change does not unmute";

    audio().SetBusMuted(AudioBus::Sound, true);
    EXPECT_FLOAT_EQ(Inspect(hum)->volume, 0);
    // A looping voice already playing stays on the device at volume 0, but a new one-shot on a
    // muted bus gets no voice at all, so callers must cope with kNoVoice.
    EXPECT_EQ(audio().PlayOneShot(clip), kNoVoice) << "one-shots are skipped while muted";

    audio().SetBusMuted(AudioBus::Music, false);
    audio().SetBusMuted(AudioBus::Sound, false);
    EXPECT_FLOAT_EQ(Inspect(song)->volume, 0.3f);
    EXPECT_FLOAT_EQ(Inspect(hum)->volume, 0.8f);
    EXPECT_NE(audio().PlayOneShot(clip), kNoVoice);
}

TEST_F(AudioTest, PauseAllHoldsEveryVoiceAndResumeBringsBackWhatEachWasDoing) {
    AudioClipPtr clip = Clip("long", 2);
    VoiceId a = audio().PlayOneShot(clip);
    VoiceId b = audio().PlayOneShot(clip);
    // No frame has run yet, so b stays at position 0 for the rest of the test. Its own pause and
    // the global one are separate states: ResumeAll lifts only the second.
    audio().SetPaused(b, true);  // paused on its own before the ad
    h.RunFor(0.5);

    audio().PauseAll();
    VoiceId c = audio().PlayOneShot(clip);  // started during the ad
    h.RunFor(1);
    EXPECT_TRUE(Inspect(a)->paused);
    EXPECT_TRUE(Inspect(c)->paused) << "voices started meanwhile begin paused";
    EXPECT_NEAR(Inspect(a)->position, 0.5, 1e-6);
    EXPECT_NEAR(Inspect(c)->position, 0, 1e-6);

    audio().ResumeAll();
    EXPECT_FALSE(Inspect(a)->paused);
    EXPECT_FALSE(Inspect(c)->paused);
    EXPECT_TRUE(Inspect(b)->paused) << "its own pause survives";
    h.RunFor(0.5);
    EXPECT_NEAR(Inspect(a)->position, 1.0, 1e-6);
    EXPECT_NEAR(Inspect(b)->position, 0, 1e-6);
    // By now a has played 0.5 + 0.5 + 1.1 = 2.1 seconds, past its length of 2, while c has played
    // 0.5 + 1.1 = 1.6 and still runs. The second spent paused counts for neither.
    h.RunFor(1.1);
    EXPECT_FALSE(audio().IsPlaying(a)) << "a paused stretch does not count towards the length";
    EXPECT_TRUE(audio().IsPlaying(c));
}

TEST_F(AudioTest, VoicesBeyondTheDeviceAreDroppedNotFailed) {
    AudioClipPtr clip = Clip("hit", 0.25);
    // Takes up every device voice; the next request is then turned away instead of cutting off a
    // sound that is playing.
    for (int i = 0; i < AudioDevice::kVoiceCount; ++i)
        ASSERT_NE(audio().PlayOneShot(clip), kNoVoice);
    EXPECT_EQ(audio().PlayOneShot(clip), kNoVoice);
    h.RunFor(0.3);
    EXPECT_NE(audio().PlayOneShot(clip), kNoVoice) << "voices free again once they end";
}

TEST_F(AudioTest, SdlDeviceThatCannotOpenFallsBackToNullWithOneLine) {
    AudioClipPtr clip = Clip("hit", 0.25);
    VoiceId before = audio().PlayOneShot(clip);
    // Has to outlive UseBackend, because the device is opened by the first sound played after the
    // switch and the variable must still name the bad driver then.
    audio_test::ScopedSoundDriver failing("no_such_driver");
    LogCapture log;
    audio().UseBackend(AudioBackend::Sdl);
    EXPECT_FALSE(audio().IsPlaying(before)) << "voices end with their device";
    VoiceId after = audio().PlayOneShot(clip);  // opens the device, decodes the clip again
    audio().PlayOneShot(clip);
    EXPECT_EQ(log.Count("[Audio] Cannot open the sound device"), 1);
    // The total is one as well: the second one-shot does not try the failed device again, and the
    // fallback logs nothing more.
    EXPECT_EQ(log.lines().size(), 1u);
    ASSERT_NE(audio().nullDevice(), nullptr);
    EXPECT_NE(after, kNoVoice);
    EXPECT_NEAR(Inspect(after)->position, 0, 1e-9);
}
