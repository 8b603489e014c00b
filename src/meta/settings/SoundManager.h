#pragma once
// SoundManager: the game's music and sound effects and the vibration switch. Level play only
// plays through it; the settings screen and the saved switches come later. It works with no
// manager object in the scene (tests, tools): clips then play at their plain volume.

#include <string>

#include "foundation/singleton/Singleton.h"

class SoundManager
    : public platform::Cloneable<SoundManager, Tarvo::InGame::Singleton::Singleton<SoundManager>> {
public:
    // A one-shot effect by asset path ("sounds/hit_1"); empty paths and missing clips are
    // skipped.
    static void PlaySound(const std::string& clip, float volumeScale = 1);
    // The one music track, faded in over `fadeDuration` seconds of real time.
    static void PlayMusic(const std::string& clip, float volumeScale = 1, bool loop = true,
                          float fadeDuration = 0);
    // Whether sound effects are switched on (the sound bus is not muted).
    static bool SoundEnabled();
    // One short vibration of the device.
    static void Vibrate();
};
