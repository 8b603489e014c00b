/*
 * The piece table and number rules that the solver's Resolve applies one piece at a time. Nothing
 * here keeps state, so the same position and move give the same outcome, which the solver's memo
 * relies on.
 */
#include "Rules.h"

#include "level/TrapPower.h"

namespace levelcheck {

PieceClass Rules::ClassOf(CharID kind) {
    using enum CharID;
    const auto n = static_cast<int32_t>(kind);
    if (kind == HERO) return PieceClass::Hero;
    // Both ranges compare enum values, ends included, so a kind numbered between the ends takes
    // the class of its range before the switch is reached.
    if (n >= static_cast<int32_t>(E_Bua) && n <= static_cast<int32_t>(E_DauTrau)) {
        return PieceClass::Enemy;
    }
    if (n >= static_cast<int32_t>(W_Kiem1) && n <= static_cast<int32_t>(W_GunWand)) {
        return PieceClass::Weapon;
    }
    switch (kind) {
        case W_Ads:
            return PieceClass::AdWeapon;
        case MinusPower1:
            return PieceClass::MultiplyTrap;
        case AddPower:
        case MinusPower:
        case MinusPower2:
        case MinusPower3:
        case BOMB:
        case ELECTRIC:
        case WOONDEN_POLES:
        case POTION:
            return PieceClass::AddTrap;
        case KEY:
        case EMERAL:
            return PieceClass::Item;
        case ChestBonus:
            return PieceClass::BonusChest;
        case PRINCESS:
        case CHEST:
        case ChestBonusWin:
            return PieceClass::Goal;
        case CHAIN:
            return PieceClass::Condition;
        default:
            // A kind without a template of its own plays as the fallback template, an enemy.
            return PieceClass::Enemy;
    }
}

CharID Rules::OpenedBy(CharID lock) {
    return lock == CharID::CHAIN ? CharID::KEY : CharID::NONE;
}

// The sum is done in 64 bits. A hero of 5 adding -8 would reach -3 and gets 0, which Resolve takes
// as a loss.
int64_t Rules::AddPower(int64_t heroPower, int32_t p) {
    const int64_t result = heroPower + p;
    return result <= 0 ? 0 : result;
}

int64_t Rules::Mutible(int64_t heroPower, int32_t number) {
    return TrapPower::Multiplied(heroPower, number);
}

bool Rules::GoesOnByItself(int level, PieceClass nextFace) {
    if (nextFace == PieceClass::Condition || nextFace == PieceClass::BonusChest ||
        nextFace == PieceClass::Goal) {
        return true;
    }
    // On level 2 with an enemy next this is false, so Resolve ends the move there and the floor
    // needs another one.
    return level <= 1;
}

}  // namespace levelcheck
