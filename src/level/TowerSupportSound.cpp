/*
 * Plays the thud when a contact ends, whatever the other object was.
 */
#include "level/TowerSupportSound.h"

#include "meta/settings/SoundManager.h"

void TowerSupportSound::OnCollisionExit2D(const platform::Collision2D& /*collision*/) {
    SoundManager::PlaySound(soundCollider, 1);
}
