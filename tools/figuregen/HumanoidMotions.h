#pragma once
// HumanoidMotions: the animation library of the two-legged plan, written once for every
// humanoid figure. Which animations a figure gets depends on its role:
//   hero:   the full set of README.md (moves, attacks, hits, items, unlocks, win, lose, grow,
//           dance, the gun poses)
//   enemy:  idle, attack, hit, hit_high, hit_middle, hit_low, die, win
//   goal, castle: idle, run, jump, down, select, drop, drop_end, win, hello, dance, dance_2

#include <string>
#include <vector>

#include "HumanoidDescription.h"
#include "Rig.h"

namespace figuregen {

class HumanoidMotions {
public:
    static void Add(Rig& rig, const HumanoidDescription& desc, const HumanoidBody& body);
    static std::vector<std::string> Names(const std::string& role);
};

}  // namespace figuregen
