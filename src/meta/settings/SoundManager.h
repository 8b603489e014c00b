#pragma once
// SoundManager: the game's music and sound effects, the player's three switches (music, sound,
// vibration) and two volumes, kept under the preference key "SETTING". A persistent manager:
// its two sources are the music channel and the effects channel; at most one volume fade runs
// at a time, and a new one cuts the running one short without its completion.
//
// The static calls are what level play and the screens use; they work with no manager in the
// scene (tests, tools): clips then play at their plain volume.
//
// The settings are read on first use and written only when the application quits, loses focus
// or is paused, not on each change.

#include <functional>
#include <string>
#include <string_view>

#include "foundation/singleton/Singleton.h"
#include "meta/settings/SettingSave.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ChildRef.h"
#include "platform/routine/Routine.h"

namespace platform {
class Object;
}

class SoundManager
    : public platform::Cloneable<SoundManager, Tarvo::InGame::Singleton::Singleton<SoundManager>> {
public:
    static constexpr std::string_view SETTING_SAVE = "SETTING";
    static constexpr std::string_view TEMPLATE_NAME = "SoundManager";
    // Every caller plays music at half volume after a half-second fade.
    static constexpr float MUSIC_SCALE = 0.5f;
    static constexpr float MUSIC_FADE = 0.5f;

    platform::ChildRef<platform::AudioSource> musicAudioSource{"Music"};
    platform::ChildRef<platform::AudioSource> soundAudioSource{"Sound"};

    // The manager with its two channels, for the start-up list.
    static platform::Object* BuildTemplate();

    // A one-shot effect by asset path ("sounds/hit_1"); empty paths and missing clips are
    // skipped, and nothing plays while sound is switched off.
    static void PlaySound(const std::string& clip, float volumeScale = 1);
    // The music track by asset path; see the clip form below.
    static void PlayMusic(const std::string& clip, float volumeScale = MUSIC_SCALE,
                          bool loop = true, float fadeDuration = MUSIC_FADE);
    // The switches; with no manager all on, sound unless the engine mutes effects.
    static bool MusicEnabled();
    static bool SoundEnabled();
    static bool VibrateEnabled();
    // One short vibration of the device, when vibration is switched on.
    static void Vibrate();

    // The settings, read from the preference store on first use.
    SettingSave& SettingS();
    // Off: stores it and stops the music with a 1 s fade. On: stores it and plays the clip left
    // in the music channel again. The value it already has changes nothing.
    void SetMusicEnabled(bool enabled);
    void SetSoundEnabled(bool enabled);
    void SetVibrateEnabled(bool enabled);
    // 0..1 (stored values outside are clamped); a change reaches its channel at once.
    float MusicVolume();
    void SetMusicVolume(float volume);
    float VolumeSound();
    void SetVolumeSound(float volume);

    // With music on and a positive fade: fades the channel out from its volume now over
    // `fadeDuration`, then
    // starts `clip` and fades it in over 1 s to MusicVolume x volumeScale. Without a fade it
    // starts at that volume at once. With music off the clip only waits in the channel, so
    // that switching music on plays it.
    void PlayMusic(const platform::AudioClipPtr& clip, float volumeScale, bool loop,
                   float fadeDuration);
    // Fades the music from its volume now to silence over `fadeDuration` (at once for none),
    // stops it, then
    // calls `onComplete`, which also runs when there is no music channel.
    void StopMusic(float fadeDuration, std::function<void()> onComplete);
    void PlaySound(const platform::AudioClipPtr& clip, float volumeScale);

    void LoadData();
    void SaveData();

    void OnApplicationQuit() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

protected:
    // The channels start at the stored volumes.
    void OnAwake() override;

private:
    static SoundManager* Find();
    // Moves the source's volume linearly from `from` to `to` over `duration` seconds of real
    // time (menus pause the game clock, not the music), ending exactly on `to`.
    void Fade(platform::AudioSource* source, float from, float to, float duration,
              std::function<void()> onCompleted);
    platform::Routine FadeRoutine(platform::Ref<platform::AudioSource> source, float from, float to,
                                  float duration, std::function<void()> onCompleted);
    void StopFade();

    SettingSave settingS;
    bool loaded = false;
    platform::RoutineId fade = 0;
};
