#pragma once
// Audio: the engine service behind every sound. It owns the audio device (SDL_mixer or null,
// chosen by the application), the clip cache, the voices now playing with their volumes, the
// global mute switches, the pause of everything, and the music player. Once a frame, in the
// LateUpdate phase, it takes the device's finished notices and runs their callbacks on the
// main thread, and moves music fades on.
//
//   Audio& audio = Engine::Current().GetService<Audio>();
//   audio.UseBackend(AudioBackend::Sdl);            // app, in a window; default is null
//   audio.PlayOneShot(audio.LoadClip("sounds/click"), 0.8f);
//   audio.music().Play(audio.LoadClip("music/home"), 0.5f, 0.5f);

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/audio/AudioBus.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/MusicPlayer.h"
#include "platform/audio/VoiceDef.h"
#include "platform/core/AppLifecycle.h"
#include "platform/core/Engine.h"

namespace platform {

class NullAudioDevice;

enum class AudioBackend { Null, Sdl };

class Audio : public Service {
public:
    explicit Audio(Engine& engine);
    ~Audio() override;

    // The device in use. SDL opens lazily, on the first clip; if it cannot be opened, one line
    // is logged and the null device takes over. Changing the backend stops every voice.
    void UseBackend(AudioBackend backend);
    AudioDevice& Device();
    // The null device when it is the one in use (headless runs, tests), else null.
    NullAudioDevice* nullDevice();

    // A clip by asset path ("sounds/click" finds sounds/click.wav or .ogg), cached. A missing
    // or unreadable clip is logged once and gives null, which every play call ignores.
    AudioClipPtr LoadClip(const std::string& path);

    // Voices. kNoVoice when the clip is null or no voice is free.
    VoiceId Play(const AudioClipPtr& clip, VoiceDef def);
    void Stop(VoiceId voice);
    void SetVolume(VoiceId voice, float volume);
    void SetMuted(VoiceId voice, bool muted);
    void SetPaused(VoiceId voice, bool paused);
    bool IsPlaying(VoiceId voice) const;  // paused voices count as playing
    // The volume the device plays the voice at (mute switches included); 0 when not playing.
    float EffectiveVolume(VoiceId voice) const;
    // The device's own number for a voice, to inspect it on the null device in tests.
    DeviceVoice DeviceVoiceOf(VoiceId voice) const;

    // A sound effect, overlapping earlier ones. Skipped while sounds are muted.
    VoiceId PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1);

    MusicPlayer& music() { return music_; }

    // Global mute switches: voices of a muted bus go silent but keep their place.
    void SetBusMuted(AudioBus bus, bool muted);
    bool IsBusMuted(AudioBus bus) const { return busMuted_[static_cast<int>(bus)]; }

    // Pauses every voice and the music fades (a full-screen ad); voices started meanwhile
    // begin paused. Resume brings back what each voice was doing before.
    void PauseAll();
    void ResumeAll();
    bool allPaused() const { return allPaused_; }

    // Lets go the decoded sounds no voice is playing; each is decoded again when next played.
    ReleasedMemory ReleaseDecoded();

private:
    struct Voice {
        VoiceId id = kNoVoice;
        DeviceVoice deviceVoice = kNoDeviceVoice;
        int deviceClip = -1;
        AudioBus bus = AudioBus::Sound;
        float volume = 1;
        bool muted = false;
        bool paused = false;
        std::function<void()> onFinished;
    };

    void Step();
    void ReplaceDevice(std::unique_ptr<AudioDevice> device);
    void OpenDevice();
    bool Decode(AudioClip& clip, const std::string& bytes, std::string& error);
    bool EnsureDecoded(AudioClip& clip);
    void Remove(std::vector<Voice>::iterator it);
    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;
    float VolumeOf(const Voice& v) const;

    AudioBackend backend_ = AudioBackend::Null;
    std::unique_ptr<AudioDevice> device_;
    int deviceSerial_ = 0;
    std::unordered_map<std::string, AudioClipPtr> clips_;
    std::unordered_set<std::string> missingClips_;  // logged once each
    std::vector<Voice> voices_;
    VoiceId nextVoice_ = 1;
    bool busMuted_[2] = {false, false};
    bool allPaused_ = false;
    bool pausedForBackground_ = false;  // not by a full-screen ad, which resumes on its own
    AppLifecycle::Hook lifecycleHooks_[2] = {0, 0};
    MusicPlayer music_;
    // Reused every frame, so the audio step allocates nothing in a steady state.
    std::vector<DeviceVoice> finished_;
    std::vector<std::function<void()>> callbacks_;
};

}  // namespace platform
