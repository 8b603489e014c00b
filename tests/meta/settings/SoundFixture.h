#pragma once
// A headless scene with the game's sound manager built from its template, as the start-up
// list makes it, and a look at what the null sound device plays.

#include <string>

#include "meta/settings/SoundManager.h"
#include "platform/audio/Audio.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/core/Harness.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"

class SoundFixture {
public:
    static constexpr const char* HOME_MUSIC = "music/home";
    static constexpr const char* LEVEL_MUSIC = "music/level_1";

    platform::Harness harness;

    SoundManager* AddManager() {
        const std::string name(SoundManager::TEMPLATE_NAME);
        if (!platform::Templates::Has(name))
            platform::Templates::RegisterBuilder(name, &SoundManager::BuildTemplate);
        platform::Object* o = platform::Instantiate(platform::Templates::Get(name));
        return o->GetComponent<SoundManager>();
    }

    platform::Audio& audio() { return harness.engine().GetService<platform::Audio>(); }
    platform::AudioSource& music(SoundManager* m) { return *m->musicAudioSource.Get(m); }
    platform::AudioClipPtr Clip(const char* path) { return audio().LoadClip(path); }
    // What the listener hears of the music now: 0 when it is not playing.
    float MusicHeard(SoundManager* m) { return audio().EffectiveVolume(music(m).voice()); }
    int VoicesPlaying() { return audio().nullDevice()->busyVoiceCount(); }
};
