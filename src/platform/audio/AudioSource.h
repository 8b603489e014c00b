#pragma once
// AudioSource: a component that plays one clip (a looping sound, a music track the game fades
// itself) and one-shots on top, at its own volume, and can be muted, paused and stopped alone.
// The mute switch of its bus and the pause of all audio apply over its own settings.
// Its sound stops when its object becomes inactive or is destroyed; a copy made by
// Instantiate starts silent.

#include <vector>

#include "platform/audio/AudioBus.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/VoiceDef.h"
#include "platform/core/Component.h"

namespace platform {

class Audio;

class AudioSource : public Cloneable<AudioSource> {
public:
    AudioClipPtr clip;
    AudioBus bus = AudioBus::Sound;
    bool loop = false;        // taken by the next Play
    bool playOnAwake = true;  // plays `clip` each time the component becomes enabled

    float volume() const { return volume_; }
    void SetVolume(float volume);  // 0..1, at once, for the clip and the one-shots
    bool mute() const { return mute_; }
    void SetMute(bool mute);  // silent but still playing, so unmuting resumes in place

    // Plays `clip` from its beginning (stopping what it played before); nothing without a clip.
    void Play();
    // Stops the clip and the one-shots of this source.
    void Stop();
    void Pause();
    void UnPause();
    // True while the clip plays (not while this source is paused); one-shots do not count.
    bool isPlaying() const;
    VoiceId voice() const { return playback_.voice; }  // the clip's voice, kNoVoice if none
    // Plays a clip once at volume × volumeScale, overlapping the others; skipped while the
    // bus is muted.
    void PlayOneShot(const AudioClipPtr& oneShotClip, float volumeScale = 1);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct OneShot {
        VoiceId voice = kNoVoice;
        float volumeScale = 1;
    };
    // What is playing now; a copy of the component starts with nothing.
    struct Playback {
        VoiceId voice = kNoVoice;
        bool paused = false;
        std::vector<OneShot> oneShots;
        Playback() = default;
        Playback(const Playback&) {}
    };

    static Audio& Service();
    void ForgetEndedOneShots(Audio& audio);

    float volume_ = 1;
    bool mute_ = false;
    Playback playback_;
};

}  // namespace platform
