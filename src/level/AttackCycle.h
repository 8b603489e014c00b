#pragma once
// AttackCycle: draws attack animation names without repeating one until every name met so far
// has been used, then starts a new cycle. One cycle may serve several lists (the hero's bare
// hands and his weapons, the two figures of the start-weapon offer), so a name drawn from one
// list is not drawn again from another until the cycle ends.

#include <string>
#include <vector>

class AttackCycle {
public:
    // A name of `lstNameAttack` (empty, logged, when the list is empty), logged as the hero's
    // attack line.
    std::string Draw(const std::vector<std::string>& lstNameAttack);

    // Names used in the cycle so far, in the order drawn.
    const std::vector<std::string>& Cache() const { return lstAttackCache; }

private:
    std::vector<std::string> lstAttackCache;
    std::vector<std::string> lstAttackCoppy;  // working copy, kept to spare an allocation a draw
};
