#pragma once
// Shared by the audio tests: sound files made in code in a temporary assets folder, and a
// headless engine whose Audio service runs on the null device.

#include <gtest/gtest.h>

#include <string>

#include "platform/audio/Audio.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/core/Harness.h"

namespace audio_test {

// Bytes of a 16-bit PCM WAV file of `seconds` of a tone peaking at `peak` (of full scale; a
// quiet one by default).
std::string MakeWav(double seconds, int rate = 8000, int channels = 1,
                    double peak = 2000 / 32768.0);
// 45 bytes of WAV whose data chunk claims 0xffff08ca bytes (one follows): a decoder that
// trusted it would ask for 4 GiB.
std::string MakeLyingWav();

// A temporary folder used as the assets root while it lives.
class SoundFolder {
public:
    SoundFolder();
    ~SoundFolder();
    SoundFolder(const SoundFolder&) = delete;
    SoundFolder& operator=(const SoundFolder&) = delete;

    void Add(const std::string& relativePath, const std::string& bytes);
    void AddWav(const std::string& relativePath, double seconds) {
        Add(relativePath, MakeWav(seconds));
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Sets SDL_AUDIODRIVER while it lives ("dummy" runs a real mixer thread without hardware; an
// unknown name makes the SDL device fail to open), then restores it.
class ScopedSoundDriver {
public:
    explicit ScopedSoundDriver(const char* driver);
    ~ScopedSoundDriver();
    ScopedSoundDriver(const ScopedSoundDriver&) = delete;
    ScopedSoundDriver& operator=(const ScopedSoundDriver&) = delete;

private:
    std::string previous_;
    bool hadPrevious_ = false;
};

class AudioFixture : public ::testing::Test {
protected:
    platform::Audio& audio() { return h.engine().GetService<platform::Audio>(); }
    platform::NullAudioDevice& device() { return *audio().nullDevice(); }
    // The null device's view of a voice of the service.
    std::optional<platform::NullAudioDevice::VoiceState> Inspect(platform::VoiceId voice) {
        return device().Inspect(audio().DeviceVoiceOf(voice));
    }
    platform::AudioClipPtr Clip(const std::string& name, double seconds) {
        sounds.AddWav("sounds/" + name + ".wav", seconds);
        return audio().LoadClip("sounds/" + name);
    }

    SoundFolder sounds;  // outlives the engine
    platform::Harness h;
};

}  // namespace audio_test
