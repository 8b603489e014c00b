#pragma once
// HumanoidMoves: the humanoid plan's animations other than fighting: standing, moving,
// falling and landing, being held, hurt, picking things up, unlocking, winning and losing,
// growing in the finale, dancing.

#include <string>

#include "HumanoidLimbs.h"

namespace figuregen {

class HumanoidMoves : private HumanoidLimbs {
public:
    explicit HumanoidMoves(const HumanoidBody& body) : HumanoidLimbs(body) {}

    Motion Idle() const;
    Motion Run() const;
    Motion Surf() const;
    Motion Jump() const;
    Motion Land(const std::string& name) const;
    Motion Drop() const;
    Motion Select() const;
    Motion Hit(const std::string& name, float torso, float head, float hipX, float hipY,
               float thigh) const;
    Motion GetItem() const;
    Motion GetWeapon() const;
    Motion Unlock1() const;
    Motion Unlock2() const;
    Motion Win() const;
    Motion Hello() const;
    Motion Lose() const;
    Motion Die() const;
    Motion Grow() const;
    Motion Dance() const;
    Motion Dance2() const;
};

}  // namespace figuregen
