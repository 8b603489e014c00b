#include "meta/settings/SoundManager.h"

#include "platform/audio/Audio.h"
#include "platform/audio/MusicPlayer.h"
#include "platform/audio/Vibration.h"
#include "platform/core/Engine.h"

namespace {
constexpr int VIBRATE_MILLISECONDS = 40;
}

void SoundManager::PlaySound(const std::string& clip, float volumeScale) {
    if (clip.empty() || !platform::Engine::HasCurrent()) return;
    auto& audio = platform::Engine::Current().GetService<platform::Audio>();
    audio.PlayOneShot(audio.LoadClip(clip), volumeScale);
}

void SoundManager::PlayMusic(const std::string& clip, float volumeScale, bool loop,
                             float fadeDuration) {
    if (clip.empty() || !platform::Engine::HasCurrent()) return;
    auto& audio = platform::Engine::Current().GetService<platform::Audio>();
    audio.music().Play(audio.LoadClip(clip), volumeScale, fadeDuration, loop);
}

bool SoundManager::SoundEnabled() {
    return !platform::Engine::HasCurrent() ||
           !platform::Engine::Current().GetService<platform::Audio>().IsBusMuted(
               platform::AudioBus::Sound);
}

void SoundManager::Vibrate() {
    platform::Vibration::Vibrate(VIBRATE_MILLISECONDS);
}
