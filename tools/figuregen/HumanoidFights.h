#pragma once
// HumanoidFights: the fighting animations of the humanoid plan: melee blows and combos, the
// gun poses and shots (each with its hit and final-blow events), and the enemy's one blow.

#include <string>
#include <vector>

#include "HumanoidLimbs.h"

namespace figuregen {

class HumanoidFights : private HumanoidLimbs {
public:
    // `armed`: the figure holds a weapon, so its enemy attack chops instead of punching.
    HumanoidFights(const HumanoidBody& body, bool armed) : HumanoidLimbs(body), armed(armed) {}

    struct Blow {
        float time;
        std::string zone;  // top, mid, bot
    };
    Motion Attack(const std::string& name, float duration, const std::vector<Blow>& blows) const;
    Motion SpinCombo() const;
    Motion IdleGun() const;
    Motion Shoot(const std::string& name, float duration, float lift,
                 std::vector<Blow> shots) const;
    Motion EnemyAttack() const;

private:
    void Strikes(Motion& m, const std::vector<Blow>& blows, bool withEvents) const;
    // Both arms hold a gun forward (a long gun sits in the back hand, a pistol in the front).
    void Aim(Motion& m, Keys upperFront, Keys upperBack) const;

    bool armed;
};

}  // namespace figuregen
