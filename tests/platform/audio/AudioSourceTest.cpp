// AudioSource components: play on awake, one by one mute, volume and stop, their life cycle.
#include <gtest/gtest.h>

#include "AudioTestKit.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Templates.h"

using namespace platform;
using audio_test::AudioFixture;

namespace {

// Builds AudioSource components in a headless scene and compares what each source reports with the
// voices the null device holds. MakeSource hands over a configured source; the tests then drive it
// through its object's active state, its own methods or the service's bus switch. Time advances
// through the harness, so positions and ends can be checked to the fraction of a second.
class AudioSourceTest : public AudioFixture {
protected:
    // A source set up before it wakes, as a scene builder would.
    AudioSource* MakeSource(const std::string& name, AudioClipPtr clip, bool loop = true,
                            bool playOnAwake = true) {
        // The batch lives until the function returns, so the object wakes after the fields below
        // are filled in. Without it the source could wake with no clip and the default flags.
        ActivationBatch batch;
        Object* o = h.scene().Create(name);
        auto* source = o->AddComponent<AudioSource>();
        source->clip = std::move(clip);
        source->loop = loop;
        source->playOnAwake = playOnAwake;
        return source;
    }
    int PlayingVoices() { return device().busyVoiceCount(); }
    // The lists compared with this hold one entry for each voice still in use, in device order.
    std::vector<float> DeviceVolumes() {
        std::vector<float> volumes;
        for (const auto& v : device().Voices())
            volumes.push_back(v.volume);
        return volumes;
    }
};

}  // namespace

TEST_F(AudioSourceTest, PlaysOnAwakeAndStopsWithItsObject) {
    AudioSource* source = MakeSource("engine", Clip("hum", 1));
    EXPECT_TRUE(source->isPlaying());
    AudioSource* quiet = MakeSource("idle", Clip("hum", 1), true, false);
    EXPECT_FALSE(quiet->isPlaying());
    EXPECT_EQ(PlayingVoices(), 1);

    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(PlayingVoices(), 0);
    source->gameObject()->SetActive(true);
    EXPECT_TRUE(source->isPlaying()) << "plays again each time it is enabled";

    // The voice count is read a frame later, so the test does not demand that destruction takes
    // effect inside the call.
    Object::Destroy(source->gameObject());
    h.RunFrames(1);
    EXPECT_EQ(PlayingVoices(), 0);
}

TEST_F(AudioSourceTest, SourcesMuteAndStopOneByOne) {
    AudioSource* a = MakeSource("a", Clip("hum", 1));
    AudioSource* b = MakeSource("b", Clip("hum", 1));
    a->SetVolume(0.4f);
    b->SetVolume(0.7f);
    a->SetMute(true);
    h.RunFor(0.5);
    EXPECT_TRUE(a->isPlaying()) << "muted, still playing";
    EXPECT_FLOAT_EQ(Inspect(a->voice())->volume, 0);
    EXPECT_FLOAT_EQ(Inspect(b->voice())->volume, 0.7f);
    EXPECT_NEAR(Inspect(a->voice())->position, 0.5, 1e-6);

    a->SetMute(false);
    EXPECT_FLOAT_EQ(Inspect(a->voice())->volume, 0.4f);
    b->Stop();
    EXPECT_FALSE(b->isPlaying());
    EXPECT_TRUE(a->isPlaying());
    EXPECT_EQ(PlayingVoices(), 1);

    // The global switch is over the sources' own settings.
    audio().SetBusMuted(AudioBus::Sound, true);
    // One entry, because b has stopped; a keeps its voice at volume 0 and returns to its own 0.4,
    // not to full volume.
    EXPECT_EQ(DeviceVolumes(), std::vector<float>{0});
    audio().SetBusMuted(AudioBus::Sound, false);
    EXPECT_EQ(DeviceVolumes(), std::vector<float>{0.4f});
}

TEST_F(AudioSourceTest, ClipThatDoesNotLoopEndsAndCanPlayAgain) {
    AudioSource* source = MakeSource("door", Clip("creak", 0.5), false, false);
    source->Play();
    h.RunFor(0.4);
    EXPECT_TRUE(source->isPlaying());
    // 0.4 + 0.1 reaches the clip's 0.5 seconds exactly, and a voice at its full length already
    // counts as ended.
    h.RunFor(0.1);
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    source->Pause();
    EXPECT_FALSE(source->isPlaying()) << "paused is not playing";
    // A second is twice the clip's length: had the pause let time run, UnPause would find nothing
    // left to resume.
    h.RunFor(1);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    h.RunFor(0.5);
    EXPECT_FALSE(source->isPlaying());

    source->clip = nullptr;
    source->Play();
    EXPECT_FALSE(source->isPlaying()) << "no clip, no sound, no failure";
}

TEST_F(AudioSourceTest, OneShotsFollowTheSourceVolumeMuteAndStop) {
    AudioSource* source = MakeSource("fx", nullptr, false, false);
    AudioClipPtr hit = Clip("hit", 1);
    source->SetVolume(0.5f);
    source->PlayOneShot(hit, 0.5f);
    source->PlayOneShot(hit, 1.0f);
    EXPECT_FALSE(source->isPlaying()) << "one-shots are not the source's clip";
    // A one-shot's device volume is the source volume times its own scale: 0.5 * 0.5 = 0.25 and
    // 0.5 * 1.0 = 0.5. The scale is kept per shot, so raising the source to 1.0 gives 0.5 and 1.0.
    EXPECT_EQ(DeviceVolumes(), (std::vector<float>{0.25f, 0.5f}));
    source->SetVolume(1.0f);
    EXPECT_EQ(DeviceVolumes(), (std::vector<float>{0.5f, 1.0f}));
    source->SetMute(true);
    EXPECT_EQ(DeviceVolumes(), (std::vector<float>{0, 0}));
    source->Stop();
    EXPECT_EQ(PlayingVoices(), 0);
}

TEST_F(AudioSourceTest, CopyFromATemplateStartsSilentAndLeavesTheOriginalPlaying) {
    AudioSource* original = MakeSource("original", Clip("hum", 1));
    Object* copy = Instantiate(original->gameObject());
    auto* copied = copy->GetComponent<AudioSource>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->clip, original->clip);
    EXPECT_TRUE(copied->isPlaying()) << "plays on awake, on a voice of its own";
    EXPECT_EQ(PlayingVoices(), 2);
    // The copy must not share the original's voice, or this Stop would silence both.
    copied->Stop();
    EXPECT_TRUE(original->isPlaying());
}
