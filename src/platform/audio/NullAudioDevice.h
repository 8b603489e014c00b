#pragma once
// NullAudioDevice: plays nothing but keeps time like a real device, on the engine's real-time
// clock: what plays, since when, at what volume, and when a clip reaches its end. Used
// headless and in tests, and when the sound hardware cannot be opened.

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace platform {

class NullAudioDevice : public AudioDevice {
public:
    // What a voice is doing, for tests.
    struct VoiceState {
        int clip = -1;
        double position = 0;  // seconds into the clip (wrapped for a looping voice)
        float volume = 0;
        bool loop = false;
        bool paused = false;
    };

    const char* Name() const override { return "null"; }
    int LoadClip(std::string_view bytes, double& lengthSeconds, std::string& error) override;
    DeviceVoice Play(int clip, float volume, bool loop) override;
    void Stop(DeviceVoice voice) override;
    void SetVolume(DeviceVoice voice, float volume) override;
    void SetPaused(DeviceVoice voice, bool paused) override;
    bool IsPlaying(DeviceVoice voice) const override { return Find(voice) != nullptr; }
    void CollectFinished(std::vector<DeviceVoice>& finished) override;
    size_t UnloadClip(int clip) override;

    std::optional<VoiceState> Inspect(DeviceVoice voice) const;
    // Every voice playing now (paused ones included), in voice order.
    std::vector<VoiceState> Voices() const;
    int busyVoiceCount() const;

private:
    struct Voice {
        uint32_t generation = 0;
        bool busy = false;
        int clip = -1;
        float volume = 0;
        bool loop = false;
        bool paused = false;
        double playedBefore = 0;  // seconds played up to the last pause
        double resumedAt = 0;     // real time when it last started or resumed
    };
    const Voice* Find(DeviceVoice id) const;
    Voice* Find(DeviceVoice id) { return const_cast<Voice*>(std::as_const(*this).Find(id)); }
    double Played(const Voice& v) const;

    std::vector<double> clipLengths_;
    std::array<Voice, kVoiceCount> voices_{};
};

}  // namespace platform
