/*
 * Plays music and effects and keeps the player's sound settings. The static calls load a clip by
 * path and pass it to the manager in the scene, or straight to the audio service when there is
 * none. Settings are read from the preferences on first use, changed in memory by the setters, and
 * written back on quit, pause or loss of focus. Music fades share one routine: starting a new fade
 * cancels the running one together with its completion.
 */
#include "meta/settings/SoundManager.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "foundation/singleton/SceneLookup.h"
#include "platform/audio/Audio.h"
#include "platform/audio/Vibration.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/system/Json.h"
#include "platform/system/Log.h"
#include "platform/system/Prefs.h"
#include "platform/time/Time.h"

using platform::AudioClipPtr;
using platform::AudioSource;

namespace {

constexpr int VIBRATE_MILLISECONDS = 40;
// Switching music off fades it out over this long; a new track fades in over this long.
constexpr float MUSIC_OFF_FADE = 1;
constexpr float MUSIC_IN_FADE = 1;

// Applied on reading as well as on setting, so a stored volume of 1.7 counts as 1.
float Volume01(float volume) {
    return std::clamp(volume, 0.0f, 1.0f);
}

// Null when no engine is current, which the callers must allow for.
platform::Audio* AudioService() {
    return platform::Engine::HasCurrent()
               ? &platform::Engine::Current().GetService<platform::Audio>()
               : nullptr;
}

// Gives null for an empty path or without an audio service; callers take null as nothing to play.
AudioClipPtr LoadClip(const std::string& path) {
    platform::Audio* audio = AudioService();
    return audio && !path.empty() ? audio->LoadClip(path) : nullptr;
}

}  // namespace

platform::Object* SoundManager::BuildTemplate() {
    using namespace platform;
    Object* root = Templates::Create(std::string(TEMPLATE_NAME));
    root->AddComponent<SoundManager>();
    auto* music = root->CreateChild("Music")->AddComponent<AudioSource>();
    // Separate buses let music and effects be controlled apart.
    music->bus = AudioBus::Music;
    music->loop = true;
    music->playOnAwake = false;
    auto* sound = root->CreateChild("Sound")->AddComponent<AudioSource>();
    sound->bus = AudioBus::Sound;
    sound->playOnAwake = false;
    return root;
}

void SoundManager::OnAwake() {
    // Asking for the volume also loads the stored settings, if nothing has done so yet.
    if (AudioSource* music = musicAudioSource.Get(this)) music->SetVolume(MusicVolume());
    if (AudioSource* sound = soundAudioSource.Get(this)) sound->SetVolume(VolumeSound());
}

SoundManager* SoundManager::Find() {
    static platform::Ref<SoundManager> cache;
    return SceneLookup::Find(cache);
}

// ---- the static calls of level play and the screens ----

void SoundManager::PlaySound(const std::string& clip, float volumeScale) {
    AudioClipPtr loaded = LoadClip(clip);
    // A loaded clip also proves that the audio service exists, so the fallback below uses it
    // without another check.
    if (!loaded) return;
    if (SoundManager* manager = Find())
        manager->PlaySound(loaded, volumeScale);
    else
        AudioService()->PlayOneShot(loaded, volumeScale);
}

void SoundManager::PlayMusic(const std::string& clip, float volumeScale, bool loop,
                             float fadeDuration) {
    AudioClipPtr loaded = LoadClip(clip);
    if (!loaded) return;
    if (SoundManager* manager = Find())
        manager->PlayMusic(loaded, volumeScale, loop, fadeDuration);
    else
        AudioService()->music().Play(loaded, volumeScale, fadeDuration, loop);
}

bool SoundManager::MusicEnabled() {
    SoundManager* manager = Find();
    // Without a manager the answer is on.
    return !manager || manager->SettingS().MusicEnabled;
}

bool SoundManager::SoundEnabled() {
    if (SoundManager* manager = Find()) return manager->SettingS().SoundEnabled;
    // No manager (a test, a tool): the engine's mute switch of the effects says.
    platform::Audio* audio = AudioService();
    return !audio || !audio->IsBusMuted(platform::AudioBus::Sound);
}

bool SoundManager::VibrateEnabled() {
    SoundManager* manager = Find();
    return !manager || manager->SettingS().VibrateEnabled;
}

void SoundManager::Vibrate() {
    if (VibrateEnabled()) platform::Vibration::Vibrate(VIBRATE_MILLISECONDS);
}

// ---- switches and volumes ----

SettingSave& SoundManager::SettingS() {
    // Loads on first access, so no caller depends on OnAwake having run. Code that touches
    // settingS directly must have called this first.
    if (!loaded) LoadData();
    return settingS;
}

void SoundManager::SetMusicEnabled(bool enabled) {
    // Setting the same value again must not restart the track.
    if (SettingS().MusicEnabled == enabled) return;
    settingS.MusicEnabled = enabled;
    if (!enabled) {
        StopMusic(MUSIC_OFF_FADE, nullptr);
        return;
    }
    // The clip stays on the source after a stop, so it can be started again here; with no clip,
    // PlayMusic returns at once.
    if (AudioSource* music = musicAudioSource.Get(this))
        PlayMusic(music->clip, MUSIC_SCALE, true, MUSIC_FADE);
}

void SoundManager::SetSoundEnabled(bool enabled) {
    // PlaySound checks this switch at each call, so it decides about the next effect and leaves
    // one already playing alone.
    SettingS().SoundEnabled = enabled;
}

void SoundManager::SetVibrateEnabled(bool enabled) {
    SettingS().VibrateEnabled = enabled;
}

float SoundManager::MusicVolume() {
    return Volume01(SettingS().MusicVolume);
}

void SoundManager::SetMusicVolume(float volume) {
    SettingS().MusicVolume = Volume01(volume);
    if (AudioSource* music = musicAudioSource.Get(this)) music->SetVolume(settingS.MusicVolume);
}

float SoundManager::VolumeSound() {
    return Volume01(SettingS().SoundVolume);
}

void SoundManager::SetVolumeSound(float volume) {
    SettingS().SoundVolume = Volume01(volume);
    if (AudioSource* sound = soundAudioSource.Get(this)) sound->SetVolume(settingS.SoundVolume);
}

// ---- playing ----

void SoundManager::PlayMusic(const AudioClipPtr& clip, float volumeScale, bool loop,
                             float fadeDuration) {
    AudioSource* music = musicAudioSource.Get(this);
    if (!music || !clip) return;
    if (!SettingS().MusicEnabled) {
        // Kept for later: switching music on plays what was asked for last.
        music->clip = clip;
        return;
    }
    platform::Ref<SoundManager> self(this);
    // May run only when the fade-out ends, so it holds a Ref and looks the source up again. The
    // target is the player's volume times the track's scale: 0.8 * 0.5 gives 0.4. With a
    // fadeDuration of 0.5, the change takes half a second out and then MUSIC_IN_FADE, one second,
    // in.
    auto start = [self, clip, volumeScale, loop](bool fadeIn) {
        SoundManager* manager = self.Get();
        AudioSource* source = manager ? manager->musicAudioSource.Get(manager) : nullptr;
        if (!source) return;
        float target = manager->MusicVolume() * volumeScale;
        source->clip = clip;
        source->loop = loop;
        source->SetVolume(fadeIn ? 0 : target);
        source->Play();
        if (fadeIn) manager->Fade(source, 0, target, MUSIC_IN_FADE, nullptr);
    };
    if (fadeDuration <= 0) {
        // A fade still running would go on changing the volume under the new track.
        StopFade();
        start(false);
        return;
    }
    // Out from where the channel is now: from the full music volume, a track playing at half
    // of it would first jump up.
    Fade(music, music->volume(), 0, fadeDuration, [start] { start(true); });
}

// onComplete runs at once when there is no music source or no fade, otherwise after the fade has
// ended. If another fade replaces this one first, onComplete is dropped with it.
void SoundManager::StopMusic(float fadeDuration, std::function<void()> onComplete) {
    AudioSource* music = musicAudioSource.Get(this);
    if (!music) {
        if (onComplete) onComplete();
        return;
    }
    platform::Ref<AudioSource> source(music);
    auto stop = [source, onComplete = std::move(onComplete)] {
        if (AudioSource* s = source.Get()) s->Stop();
        if (onComplete) onComplete();
    };
    if (fadeDuration <= 0) {
        StopFade();
        stop();
        return;
    }
    Fade(music, music->volume(), 0, fadeDuration, std::move(stop));
}

void SoundManager::PlaySound(const AudioClipPtr& clip, float volumeScale) {
    AudioSource* sound = soundAudioSource.Get(this);
    if (!sound || !clip || !SettingS().SoundEnabled) return;
    sound->PlayOneShot(clip, volumeScale);
}

// ---- the one volume fade ----

void SoundManager::Fade(AudioSource* source, float from, float to, float duration,
                        std::function<void()> onCompleted) {
    // Two fades at once would both set the volume every frame, so the old one is stopped first.
    StopFade();
    fade = StartRoutine(FadeRoutine(platform::Ref<AudioSource>(source), from, to, duration,
                                    std::move(onCompleted)));
}

platform::Routine SoundManager::FadeRoutine(platform::Ref<AudioSource> source, float from, float to,
                                            float duration, std::function<void()> onCompleted) {
    float elapsed = 0;
    while (elapsed < duration) {
        // Unscaled time keeps the fade moving while the game clock is slowed or stopped. Going
        // from 0.8 to 0 over one second, the volume at 0.25 seconds is 0.8 - 0.8 * 0.25 = 0.6; the
        // min keeps a long last frame from overshooting.
        elapsed += platform::Time::unscaledDeltaTime();
        // Tested anew each time, as the source may be destroyed between frames.
        if (AudioSource* s = source.Get())
            s->SetVolume(from + (to - from) * std::min(elapsed / duration, 1.0f));
        co_await platform::NextFrame{};
    }
    if (AudioSource* s = source.Get()) s->SetVolume(to);
    // Done before the completion runs, so a fade it starts is not taken for this one.
    fade = 0;
    if (onCompleted) onCompleted();
}

void SoundManager::StopFade() {
    // An id of 0 means that no fade is running.
    if (fade != 0) StopRoutine(fade);
    fade = 0;
}

// ---- the stored settings ----

void SoundManager::LoadData() {
    // Set before reading, so missing or unreadable settings leave the defaults in place instead of
    // being parsed again at every access.
    loaded = true;
    settingS = SettingSave{};
    const std::string text = platform::Prefs::GetString(SETTING_SAVE);
    if (text.empty()) return;
    std::string error;
    auto value = platform::Json::Parse(text, SETTING_SAVE, &error);
    if (!value || !value->is_object()) {
        platform::Log::Error(fmt::format(
            "[SoundManager] The saved settings are not a JSON object ({}); using the defaults",
            value ? "another JSON value" : error));
        return;
    }
    // Field by field: a field of the wrong type keeps its default and is logged by the reader.
    platform::Json::FromJson(*value, settingS, SETTING_SAVE);
}

void SoundManager::SaveData() {
    // SettingS loads first if needed, so saving before anything has read the settings writes the
    // stored values back and not the defaults.
    platform::Prefs::SetString(SETTING_SAVE, platform::Json::Write(SettingS()));
    // Started now: a paused phone may never run another frame.
    platform::Prefs::SaveIfDirty();
}

// The setters do not touch the preferences, so these three events are what makes a change last.
void SoundManager::OnApplicationQuit() {
    SaveData();
}

void SoundManager::OnApplicationFocus(bool focused) {
    if (!focused) SaveData();
}

void SoundManager::OnApplicationPause(bool paused) {
    if (paused) SaveData();
}
