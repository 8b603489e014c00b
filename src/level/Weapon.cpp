#include "level/Weapon.h"
#include "level/FloorBase.h"

#include "platform/core/Object.h"
#include "platform/time/Random.h"

namespace {
const std::string& Draw(const std::vector<std::string>& names) {
    static const std::string none;
    if (names.empty()) return none;
    return names[platform::Random::Range(0, static_cast<int>(names.size()))];
}
}  // namespace

std::string Weapon::NameIdle() const {
    return Draw(lstNameIdle);
}

std::string Weapon::GetNameAttack(bool needCombo) const {
    return Draw(needCombo ? lstNameATKCombo : lstNameATK);
}

std::string Weapon::SoundAtk() {
    if (!lstSound.empty()) attackSound = Draw(lstSound);
    return attackSound;
}

void Weapon::Equipment(std::function<void(bool)> callback) {
    platform::Object::Destroy(gameObject());
    if (callback) callback(true);
}
