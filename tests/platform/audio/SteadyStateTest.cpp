// A frame of steady sound allocates nothing: music fading, a looping source, one-shots
// playing and muting. Counts the heap allocations of this thread around the frames.
#include <gtest/gtest.h>

#include "AudioTestKit.h"
#include "platform/audio/AudioSource.h"

using namespace platform;

#include "support/CountingAllocator.h"

using alloc_count::allocations;
using alloc_count::counting;

namespace {

class SteadyStateTest : public audio_test::AudioFixture {
protected:
    void SetUp() override {
        // The bare frame loop must allocate nothing itself, or the counts below mean nothing.
        ASSERT_EQ(AllocationsOver(10), 0);
    }
    long AllocationsOver(int frames) {
        allocations = 0;
        counting = true;
        h.RunFrames(frames);
        counting = false;
        return allocations;
    }
};

}  // namespace

TEST_F(SteadyStateTest, SoundingFramesAllocateNothing) {
    AudioClipPtr song = Clip("song", 30);
    AudioClipPtr hum = Clip("hum", 2);
    AudioClipPtr hit = Clip("hit", 5);
    audio().music().Play(song, 1, 10);
    AudioSource* source;
    {
        ActivationBatch batch;
        source = h.scene().Create("hum")->AddComponent<AudioSource>();
        source->clip = hum;
        source->loop = true;
    }
    for (int i = 0; i < 8; ++i)
        audio().PlayOneShot(hit, 0.5f);
    h.RunFrames(5);

    EXPECT_EQ(AllocationsOver(60), 0) << "music fading, voices playing";
    allocations = 0;
    counting = true;
    for (int i = 0; i < 30; ++i) {
        source->SetVolume(0.5f + 0.01f * i);  // a fade the game runs itself
        audio().SetBusMuted(AudioBus::Sound, i % 2 == 0);
        h.RunFrames(1);
    }
    counting = false;
    EXPECT_EQ(allocations, 0) << "volume and mute changes every frame";
}
