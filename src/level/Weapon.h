#pragma once
// Weapon: a weapon lying on a floor. Taking it adds its number to the hero's power and puts it
// in his hand (its attachment on the hero's figure) and in his weapon bag.

#include <functional>
#include <string>
#include <vector>

#include "level/CharBase.h"

class Weapon : public PieceClass<Weapon, CharBase> {
public:
    std::string nameWeapon;  // attachment (skin) name on the hero's figure
    bool isLeftHarnd = false;
    std::vector<std::string> lstNameATK{"attack_1", "attack_2", "attack_3"};
    std::vector<std::string> lstNameIdle{"idle"};
    std::vector<std::string> lstNameATKCombo{"combo_1", "combo_2"};
    std::string attackSound;
    std::string getWPSound;
    std::vector<std::string> lstSound;

    virtual std::string NameWeapon() const { return nameWeapon; }
    virtual std::string NameIdle() const;
    std::string GetNameAttack(bool needCombo) const;
    // The swing sound: one of lstSound when there are any (it becomes attackSound).
    std::string SoundAtk();
    // Taken: the piece is destroyed and `callback(true)`.
    virtual void Equipment(std::function<void(bool)> callback);

    const std::vector<std::string>& LstNameATK() const { return lstNameATK; }
    const std::vector<std::string>& LstNameATKCombo() const { return lstNameATKCombo; }
    const std::string& GetWPSound() const { return getWPSound; }
    bool IsLeftHarnd() const { return isLeftHarnd; }

    template <class V>
    void Fields(V& v) {
        CharBase::Fields(v);
        v("nameWeapon", nameWeapon);
        v("isLeftHarnd", isLeftHarnd);
        v("lstNameATK", lstNameATK);
        v("lstNameIdle", lstNameIdle);
        v("lstNameATKCombo", lstNameATKCombo);
        v("attackSound", attackSound);
        v("getWPSound", getWPSound);
        v("lstSound", lstSound);
    }
};
