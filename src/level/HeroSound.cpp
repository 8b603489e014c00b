/*
 * Forwards each of the hero's sound cues to the static sound manager as a stored clip path, read
 * afresh at every call, so a path changed at run time is used from the next cue on.
 */
#include "level/HeroSound.h"

#include "level/Draws.h"
#include "meta/settings/SoundManager.h"

void HeroSound::PlaySoundAddPower() const {
    SoundManager::PlaySound(soundAddPower, 1);
}
void HeroSound::PlaySoundGetDamage() const {
    SoundManager::PlaySound(soundGetDamage, 1);
}
void HeroSound::PlaySoundUp() const {
    SoundManager::PlaySound(soundUp, 1);
}
void HeroSound::PlaySoundDown() const {
    SoundManager::PlaySound(soundDown, 1);
}
void HeroSound::PlaySoundWin() const {
    SoundManager::PlaySound(soundWin, 1);
}
void HeroSound::PlaySoundLose() const {
    SoundManager::PlaySound(soundLose, 1);
}
void HeroSound::PlaySoundGetItem() const {
    SoundManager::PlaySound(soundGetItem, 1);
}
void HeroSound::PlaySoundDropEnd() const {
    SoundManager::PlaySound(sounDropEnd, 1);
}

// Unlike the cues above, this only picks a path and plays nothing; the caller has to handle the
// result, including the empty one.
std::string HeroSound::AttackDefaul() const {
    return DrawName(attackDefaul);
}
