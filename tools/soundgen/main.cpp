// soundgen: makes the game's sounds and music from the recipes in GameSounds.cpp and
// GameSongs.cpp. Run from the repository root:  build/soundgen assets

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "AssetWriter.h"
#include "GameSongs.h"
#include "GameSounds.h"
#include "SongRenderer.h"
#include "SoundRenderer.h"

namespace {

// Returns 2 for main to pass on, so a script can tell a wrong command line from a failed write,
// which gives 1.
int Usage() {
    std::cerr << "usage: soundgen ASSETS_DIR [NAME...]   write every sound and song (or those "
                 "named) under ASSETS_DIR/sounds and ASSETS_DIR/music\n"
                 "       soundgen --list                  list the sounds and songs\n";
    return 2;
}

// The seconds come from the renderers' own length functions, so a sound over the limit is listed
// at its cut length.
void List() {
    for (const soundgen::SoundRecipe& r : soundgen::GameSounds())
        std::printf("sound  %-14s %5.2f s  %s\n", r.name.c_str(),
                    soundgen::SoundRenderer::Length(r), r.description.c_str());
    for (const soundgen::Song& s : soundgen::GameSongs())
        std::printf("music  %-14s %5.1f s  %s\n", s.name.c_str(), soundgen::SongRenderer::Length(s),
                    s.description.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string first = argv[1];
    // Tested before the check for a leading dash below, which would refuse it. Arguments after it
    // are ignored.
    if (first == "--list") {
        List();
        return 0;
    }
    // Stops a mistyped option from being taken for the output directory.
    if (first.empty() || first[0] == '-') return Usage();
    // Names start at the third argument; with none given the list is empty, which stands for
    // everything.
    const std::vector<std::string> only(argv + 2, argv + argc);
    if (!soundgen::AssetWriter::WriteAll(first, only, std::cerr)) return 1;
    std::cout << "soundgen: wrote " << (only.empty() ? "every sound and song" : "the files named")
              << " under " << first << "\n";
    return 0;
}
