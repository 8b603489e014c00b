#pragma once
// MusicPlayer: the one music track, looped or not, with volume fades on real time (a game
// paused by time scale still fades) and a crossfade when a new track replaces the old one.
// Fades are linear in volume and freeze while the music or all audio is paused.

#include <functional>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/VoiceDef.h"

namespace platform {

class Audio;

class MusicPlayer {
public:
    explicit MusicPlayer(Audio& audio);

    // Plays `clip` rising from silence to `volume` over `fadeSeconds` (at once for 0). A
    // different track playing meanwhile fades out over the same time (crossfade); the same
    // track already playing is not restarted, only moved to the new volume. Paused music
    // resumes. `onFinished` runs
    // when a track that does not loop has played to its end (never for a stopped one).
    void Play(const AudioClipPtr& clip, float volume = 1, float fadeSeconds = 0, bool loop = true,
              std::function<void()> onFinished = {});
    // Fades the music out and stops it; `onStopped` runs once it is silent, at once when there
    // is no fade or no music. A Play of the same track before the end takes it back.
    void Stop(float fadeSeconds = 0, std::function<void()> onStopped = {});
    // Moves the volume of the playing track to `volume` over `seconds`.
    void FadeTo(float volume, float seconds);
    void Pause();
    void Resume();

    bool isPlaying() const;  // a paused track counts as playing
    bool isPaused() const { return paused_; }
    // Level of the current track now, fades included, before the music mute switch; 0 if none.
    float volume() const;
    const AudioClipPtr& clip() const { return current_.clip; }
    VoiceId voice() const { return current_.voice; }

private:
    friend class Audio;

    struct Ramp {
        float from = 0, to = 0;
        double duration = 0, elapsed = 0;
        // Frame steps add up in binary fractions: allow a hair under the duration.
        static constexpr double kTolerance = 1e-6;
        float Value() const;
        bool done() const { return elapsed + kTolerance >= duration; }
    };
    struct Track {
        VoiceId voice = kNoVoice;
        AudioClipPtr clip;
        Ramp ramp;
        bool stopWhenSilent = false;  // fading out to stop
        std::function<void()> onStopped;
        std::function<void()> onFinished;
    };

    // Called by the audio step: notes a track that played to its end, moves fades on and
    // stops tracks that have faded out. Their callbacks wait in `pending_` for RunPending.
    void Step();
    // Moves fades on to the real time of now, unless the music or all audio is paused.
    void Tick();
    void SetPausedState(bool paused);
    void StartRamp(Track& t, float to, double seconds);
    void StopTrack(Track& t, bool callBack);
    void Apply(const Track& t);
    // Forgets the tracks when their device goes; pending stop callbacks still run.
    void DropTracks();
    void RunPending();

    Audio& audio_;
    Track current_;
    Track outgoing_;  // the old track during a crossfade
    bool paused_ = false;
    double lastTick_ = 0;
    std::vector<std::function<void()>> pending_;
};

}  // namespace platform
