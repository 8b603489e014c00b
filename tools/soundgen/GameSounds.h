#pragma once
// The game's sound effects, one recipe each. Add a sound by adding an entry to the table in
// GameSounds.cpp; `soundgen assets` then writes it and lists it in assets/sounds/README.md.

#include <vector>

#include "SoundRecipe.h"

namespace soundgen {

const std::vector<SoundRecipe>& GameSounds();

}  // namespace soundgen
