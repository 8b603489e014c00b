/*
 * Lays pictures out in a grid at most ten wide, writes each one's name under it and saves the grid
 * in colour and in grey. WriteContactSheet takes the proportions from the catalogue, has LoadSvg
 * rasterise each file and passes the finished sheet to SaveWithGreyCopy. The grey version is made
 * from that same surface, so the colour file has to be written first. Without SDL_ttf or its font
 * the sheet is still saved, just without names.
 */
#include "ContactSheet.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "PictureFiles.h"

namespace pictures {

namespace {

constexpr int kLabelHeight = 18;
constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

}  // namespace

void Greyscale(SDL_Surface* surface) {
    for (int y = 0; y < surface->h; ++y) {
        // Rows are stepped by pitch, since a surface may have padding after its pixels.
        auto* row = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            uint8_t* p = row + x * 4;
            // The weights add up to 1, so white stays 255, while pure red becomes 76. Alpha is
            // left as it was.
            auto luma =
                static_cast<uint8_t>(std::lround(0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2]));
            p[0] = p[1] = p[2] = luma;
        }
    }
}

std::string GreyPathFor(const std::string& outPath) {
    std::string base = outPath;
    // sheet.png becomes sheet_grey.png, and a path without that ending simply gets the suffix
    // added.
    if (base.size() > 4 && base.ends_with(".png")) base.resize(base.size() - 4);
    return base + "_grey.png";
}

bool SaveWithGreyCopy(SDL_Surface* surface, const std::string& outPath) {
    bool saved = IMG_SavePNG(surface, outPath.c_str()) == 0;
    Greyscale(surface);
    // The grey copy is tried even if the colour file failed, which is why saved is tested last.
    return IMG_SavePNG(surface, GreyPathFor(outPath).c_str()) == 0 && saved;
}

bool WriteContactSheet(const std::vector<std::string>& files, const std::string& outPath,
                       int cellSize) {
    if (files.empty()) return false;
    auto catalogue = ReadCatalogue();
    int columns = std::min<int>(10, static_cast<int>(files.size()));
    // Rounds up, so 23 pictures in ten columns take three rows.
    int rows = (static_cast<int>(files.size()) + columns - 1) / columns;
    int cellHeight = cellSize + kLabelHeight + 8;
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(
        0, columns * (cellSize + 8), rows * cellHeight, 32, SDL_PIXELFORMAT_RGBA32);
    if (!sheet) return false;
    // A mid-light grey, so white shapes and dark outlines both show.
    SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 200, 204, 210, 255));
    TTF_Font* font = TTF_WasInit() ? TTF_OpenFont(kFont, 10) : nullptr;

    for (size_t i = 0; i < files.size(); ++i) {
        int column = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        SDL_Rect cell{column * (cellSize + 8) + 4, row * cellHeight + 4, cellSize, cellSize};
        // An uncatalogued file is treated as square, so it still gets drawn.
        CatalogueEntry size =
            catalogue.count(files[i]) ? catalogue[files[i]] : CatalogueEntry{1, 1};
        SurfacePtr picture = LoadSvg(SpritesFolder() + "/" + files[i], cellSize, size);
        if (picture) {
            SDL_SetSurfaceBlendMode(picture.get(), SDL_BLENDMODE_BLEND);
            SDL_Rect at{cell.x + (cellSize - picture->w) / 2, cell.y + (cellSize - picture->h) / 2,
                        picture->w, picture->h};
            SDL_BlitSurface(picture.get(), nullptr, sheet, &at);
        } else {
            // Magenta marks a picture that did not load, and the rest of the sheet goes on.
            SDL_FillRect(sheet, &cell, SDL_MapRGBA(sheet->format, 255, 0, 255, 255));
        }
        if (font) {
            // Without a slash rfind gives npos, and adding 1 wraps to 0, which keeps the whole
            // name. The four characters cut next are the .svg ending.
            std::string name = files[i].substr(files[i].rfind('/') + 1);
            name = name.substr(0, name.size() - 4);
            SDL_Surface* label =
                TTF_RenderUTF8_Blended(font, name.c_str(), SDL_Color{20, 20, 30, 255});
            if (label) {
                // A label wider than its cell starts at the left edge instead of reaching into the
                // previous cell.
                SDL_Rect at{cell.x + std::max(0, (cellSize - label->w) / 2), cell.y + cellSize + 2,
                            label->w, label->h};
                SDL_BlitSurface(label, nullptr, sheet, &at);
                SDL_FreeSurface(label);
            }
        }
    }
    if (font) TTF_CloseFont(font);
    bool saved = SaveWithGreyCopy(sheet, outPath);
    SDL_FreeSurface(sheet);
    return saved;
}

}  // namespace pictures
