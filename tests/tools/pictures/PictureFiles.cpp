/*
 * Reads the picture catalogue, lists the SVG files on disk and rasterises them for the tests and
 * sheets. Paths are relative to SpritesFolder() in both the catalogue and the listing, so the two
 * can be compared directly. The catalogued size also tells LoadSvg which side is the longer one.
 */
#include "PictureFiles.h"

#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "platform/system/AtomicFile.h"

namespace pictures {

namespace fs = std::filesystem;

std::string SpritesFolder() {
    return std::string(TOWERKIN_SOURCE_ASSETS) + "/sprites";
}

std::map<std::string, CatalogueEntry> ReadCatalogue() {
    std::map<std::string, CatalogueEntry> entries;
    std::ifstream in(SpritesFolder() + "/README.md");
    // Matches table rows alone: a quoted .svg path, then a size such as 768 × 256. Other lines are
    // passed over, and a README that cannot be opened gives an empty map.
    static const std::regex row(R"(^\|\s*`([^`]+\.svg)`\s*\|\s*(\d+)\s*×\s*(\d+)\s*\|)");
    std::string line;
    std::smatch match;
    while (std::getline(in, line)) {
        if (std::regex_search(line, match, row))
            entries[match[1].str()] = {std::stoi(match[2].str()), std::stoi(match[3].str())};
    }
    return entries;
}

std::vector<std::string> CataloguedFolderFiles() {
    std::vector<std::string> files;
    fs::path root = SpritesFolder();
    for (const auto& item : fs::recursive_directory_iterator(root)) {
        if (!item.is_regular_file() || item.path().extension() != ".svg") continue;
        std::string relative = fs::relative(item.path(), root).generic_string();
        std::string top = relative.substr(0, relative.find('/'));
        if (top.starts_with("demo") || top == "figures") continue;
        files.push_back(relative);
    }
    // Directory iteration has no fixed order, so sorting keeps the result stable.
    std::sort(files.begin(), files.end());
    return files;
}

std::string ReadFile(const std::string& path) {
    return platform::AtomicFile::Read(path).value_or("");
}

SurfacePtr LoadSvg(const std::string& path, int longSide, const CatalogueEntry& size) {
    SurfacePtr none(nullptr, SDL_FreeSurface);
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return none;
    bool wide = size.width >= size.height;
    // The side given as 0 is worked out by SDL_image from the SVG's own proportions. The call
    // leaves the stream open, so it is closed here.
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(file, wide ? longSide : 0, wide ? 0 : longSide);
    SDL_RWclose(file);
    return SurfacePtr(surface, SDL_FreeSurface);
}

double OpaqueShare(SDL_Surface* surface) {
    // Converted first so that alpha is the fourth byte of each pixel, whatever format came in.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return 0;
    long opaque = 0, total = static_cast<long>(rgba->w) * rgba->h;
    for (int y = 0; y < rgba->h; ++y) {
        auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x)
            if (row[x * 4 + 3] >= 128) ++opaque;
    }
    SDL_FreeSurface(rgba);
    return total > 0 ? static_cast<double>(opaque) / total : 0;
}

}  // namespace pictures
