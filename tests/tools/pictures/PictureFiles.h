#pragma once
// The picture catalogue as the tests see it: the rows of assets/sprites/README.md, the SVG
// files on disk, and loading one with SDL2_image the way the game does.

#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pictures {

struct CatalogueEntry {
    int width = 0, height = 0;
};

// Folder of the generated pictures (assets/sprites of the source tree).
std::string SpritesFolder();
// path (relative to the sprites folder) → declared size, from the catalogue's tables.
std::map<std::string, CatalogueEntry> ReadCatalogue();
// Every .svg under the sprites folder that the catalogue covers: all of it except the
// folders other tools own (demo*, figures).
std::vector<std::string> CataloguedFolderFiles();
std::string ReadFile(const std::string& path);

using SurfacePtr = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;
// Rasterises an SVG with its longer side `longSide` pixels; null surface on failure.
SurfacePtr LoadSvg(const std::string& path, int longSide, const CatalogueEntry& size);
// Share of pixels at least half opaque.
double OpaqueShare(SDL_Surface* surface);

}  // namespace pictures
