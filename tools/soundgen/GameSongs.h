#pragma once
// The game's music loops. Add a song by adding an entry in GameSongs.cpp; `soundgen assets`
// then writes it and lists it in assets/music/README.md.

#include <vector>

#include "Song.h"

namespace soundgen {

const std::vector<Song>& GameSongs();

}  // namespace soundgen
