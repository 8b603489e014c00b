#pragma once
// FigureCatalogue: the short description of every figure of the game, and the figures built
// from them: the hero, the enemies, the princess, the chests, the lock, the turtle trap, the
// castle people and the bursting tower.

#include <string>
#include <vector>

#include "Rig.h"

namespace figuregen {

class FigureCatalogue {
public:
    // `assetsDir`: where shared pictures (the weapons) are looked for.
    static std::vector<Rig> BuildAll(const std::string& assetsDir);
};

}  // namespace figuregen
