/*
 * Draws animation and sound names from the weapon's lists, and removes the piece when it is taken.
 */
#include "level/Weapon.h"
#include "level/FloorBase.h"

#include "level/Draws.h"
#include "platform/core/Object.h"

std::string Weapon::NameIdle() const {
    return DrawName(lstNameIdle);
}

std::string Weapon::GetNameAttack(bool needCombo) const {
    return DrawName(needCombo ? lstNameATKCombo : lstNameATK);
}

std::string Weapon::SoundAtk() {
    // With an empty list the sound already set stays in use.
    if (!lstSound.empty()) attackSound = DrawName(lstSound);
    return attackSound;
}

void Weapon::Equipment(std::function<void(bool)> callback) {
    platform::Object::Destroy(gameObject());
    if (callback) callback(true);
}
