/*
 * Renders figures into a grid of cells on one image, using a software renderer that needs no
 * window. Both public methods set the asset root before loading anything, open a sheet, pose a
 * fresh skeleton for the cells, and save. The sheet's cell counter is the drawing cursor: drawing
 * a pose fills the next cell and moves it on. Pictures are rasterised at the size they appear and
 * kept in a cache that lives as long as the sheet's renderer.
 */
#include "ContactSheet.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "HeroOutfits.h"
#include "WeaponPainter.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/system/Assets.h"
#include "platform/system/Json.h"

namespace figuregen {

using platform::Affine;
using platform::Color;
using platform::Skeleton;
using platform::SkeletonData;
using platform::SkeletonDrawItem;

namespace {

constexpr int kCell = 190, kCellHigh = 230, kColumns = 12;
constexpr float kPixelsPerUnit = 95;

// Rasterised pictures by path and pixel size, as textures of the sheet's renderer.
class PictureCache {
public:
    explicit PictureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    // The textures belong to the renderer, so the cache must be destroyed before it; Save keeps
    // that order.
    ~PictureCache() {
        for (auto& entry : textures_)
            if (entry.second) SDL_DestroyTexture(entry.second);
    }

    // The cache keeps ownership of the texture it returns. A failure gives null and is stored too,
    // so a picture that cannot be drawn is reported once per size and not tried again.
    SDL_Texture* Get(const std::string& path, int w, int h) {
        auto key = std::make_tuple(path, w, h);
        auto found = textures_.find(key);
        if (found != textures_.end()) return found->second;
        SDL_Texture* texture = nullptr;
        if (std::optional<std::string> bytes = platform::Assets::ReadText(path)) {
            // The stream reads straight from the string's memory without copying it, so it has to
            // be closed while bytes is still in scope.
            SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
            if (SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, w, h)) {
                texture = SDL_CreateTextureFromSurface(renderer_, surface);
                SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
                SDL_FreeSurface(surface);
            }
            SDL_RWclose(rw);
        }
        if (!texture) std::fprintf(stderr, "figuregen: cannot draw %s\n", path.c_str());
        textures_[key] = texture;
        return texture;
    }

private:
    SDL_Renderer* renderer_;
    std::map<std::tuple<std::string, int, int>, SDL_Texture*> textures_;
};

struct Sheet {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<PictureCache> cache;
    int cells = 0;

    // `shift`: how far left of the cell's middle the figure stands, as a share of the cell.
    void DrawPose(const Skeleton& skeleton, Color tint, float shift = 0) {
        // Cells fill row by row: with 12 columns, cell 14 lands in column 2 of row 1.
        int column = cells % kColumns, row = cells / kColumns;
        ++cells;
        SDL_Rect cell{column * kCell, row * kCellHigh, kCell, kCellHigh};
        SDL_SetRenderDrawColor(renderer, row % 2 ? 226 : 232, 236, 244, 255);
        SDL_RenderFillRect(renderer, &cell);
        SDL_SetRenderDrawColor(renderer, 196, 204, 216, 255);
        SDL_RenderDrawRect(renderer, &cell);

        std::vector<SkeletonDrawItem> items;
        // The first pass uses the identity transform to measure the figure in its own units,
        // taking all four corners of each picture because a turned one can peak at any of them.
        skeleton.AppendDrawList(Affine{}, tint, false, items);
        // Tall figures (the tower) are fitted into the cell; the rest share one scale.
        float top = 0;
        for (const SkeletonDrawItem& item : items)
            for (float u : {0.f, 1.f})
                for (float v : {0.f, 1.f}) {
                    platform::Vector3 p = item.transform.Apply({u, v, 0});
                    top = std::max(top, p.y);
                }
        // 206 pixels are available, so figures up to about 2.17 units high keep 95 pixels per
        // unit, while one of 4 units gets 51.5. The floor of 0.1 prevents a division by zero for
        // an empty figure.
        float scale = std::min(kPixelsPerUnit, (kCellHigh - 24) / std::max(0.1f, top));
        // Figures have y pointing up and the surface has it pointing down, hence the negative
        // scale. The ground line lies 16 pixels above the cell's bottom, which leaves 8 free above
        // the tallest figure (230 - 16 - 206).
        Affine place{
            scale, 0, 0, -scale, cell.x + kCell * (0.5f - shift), cell.y + kCellHigh - 16.f, 0};
        items.clear();
        skeleton.AppendDrawList(place, tint, false, items);
        for (const SkeletonDrawItem& item : items)
            DrawItem(item);
    }

    void DrawItem(const SkeletonDrawItem& item) {
        const Affine& t = item.transform;
        platform::Vector3 o = t.Apply({0, 0, 0}), ex = t.Apply({1, 0, 0}), ey = t.Apply({0, 1, 0}),
                          exy = t.Apply({1, 1, 0});
        // The edge lengths after the transform give the size in pixels, whatever the rotation: an
        // edge of 0.34 units at 95 pixels per unit becomes 32. At least 1 is needed, as a picture
        // cannot be rasterised at size zero.
        int w = std::max(1, static_cast<int>(std::lround(std::hypot(ex.x - o.x, ex.y - o.y))));
        int h = std::max(1, static_cast<int>(std::lround(std::hypot(ey.x - o.x, ey.y - o.y))));
        SDL_Texture* texture = cache->Get(item.path(), w, h);
        if (!texture) return;
        // Clamping comes first because converting a float outside the range of Uint8 is undefined.
        SDL_Color c{static_cast<Uint8>(std::clamp(item.color.r, 0.f, 1.f) * 255),
                    static_cast<Uint8>(std::clamp(item.color.g, 0.f, 1.f) * 255),
                    static_cast<Uint8>(std::clamp(item.color.b, 0.f, 1.f) * 255),
                    static_cast<Uint8>(std::clamp(item.color.a, 0.f, 1.f) * 255)};
        // The picture's unit square has its origin at the bottom-left; textures at the top-left.
        SDL_Vertex v[4] = {{{o.x, o.y}, c, {0, 1}},
                           {{ex.x, ex.y}, c, {1, 1}},
                           {{exy.x, exy.y}, c, {1, 0}},
                           {{ey.x, ey.y}, c, {0, 0}}};
        // Two triangles share the diagonal from the origin to the opposite corner. Drawing by
        // vertices also handles skewed and mirrored parts, which a rotated rectangle copy could
        // not.
        int indices[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer, texture, v, 4, indices, 6);
    }
};

struct Figure {
    std::string name;
    std::shared_ptr<const SkeletonData> data;
};

std::vector<Figure> LoadFigures() {
    std::vector<Figure> figures;
    for (const platform::Asset& asset : platform::Assets::LoadAll("skeletons")) {
        auto data = SkeletonData::Parse(asset.text, asset.file);
        // The folder is cut off at the first slash. For a name without one, find returns npos, and
        // npos + 1 wraps to 0, so the whole name is kept. Files that do not parse are left out.
        if (data) figures.push_back({asset.name.substr(asset.name.find('/') + 1), data});
    }
    return figures;
}

// The pose that shows how a figure fights (or opens, breaks ...): the first of these it has,
// at its first event or past its middle.
void PoseInAction(Skeleton& skeleton, const std::vector<std::string>& preferred) {
    // The order of the list decides, not the order in the figure. A chest with idle, open and win
    // gets "open"; with a duration of 1 and no events it is posed at 0.6, when the coins are at
    // their highest. If nothing matches, the skeleton keeps its pose.
    for (const std::string& name : preferred) {
        const platform::Animation* animation = skeleton.data().FindAnimation(name);
        if (!animation) continue;
        float time =
            animation->events.empty() ? animation->duration * 0.6f : animation->events.front().time;
        animation->Apply(skeleton, time);
        return;
    }
}

void Show(Sheet& sheet, Skeleton& skeleton, Color tint = Color::White(), float shift = 0) {
    // Posing and skin changes must be finished before this call, since drawing uses the transforms
    // it computes.
    skeleton.UpdateWorldTransform();
    sheet.DrawPose(skeleton, tint, shift);
}

// The skin colours of the item catalogue, applied the way the game tints the hero.
std::vector<Color> SkinColours() {
    std::vector<Color> colours;
    std::optional<std::string> text = platform::Assets::ReadText("Items/Skins.json");
    // A missing or unreadable catalogue is no error: the list stays empty and the sheet simply has
    // no skin cells.
    if (!text) return colours;
    std::optional<platform::JsonValue> json = platform::Json::Parse(*text, "Items/Skins.json");
    if (!json || !json->contains("items")) return colours;
    for (const platform::JsonValue& item : (*json)["items"]) {
        // An item without a colour falls back to an empty object, so its channels default to 1 and
        // it becomes opaque white.
        const platform::JsonValue& c = item.value("color", platform::JsonValue::object());
        colours.push_back(
            {c.value("r", 1.f), c.value("g", 1.f), c.value("b", 1.f), c.value("a", 1.f)});
    }
    return colours;
}

void Tint(Skeleton& skeleton, Color colour) {
    const std::vector<std::string>& ignored = HeroOutfits::TintIgnoredSlots();
    for (platform::Slot& slot : skeleton.slots()) {
        const std::string& name = slot.name();
        // "eff" may stand anywhere in the name, so take care when naming new slots: one containing
        // it is left untinted.
        if (std::find(ignored.begin(), ignored.end(), name) != ignored.end() ||
            name.find("eff") != std::string::npos)
            continue;
        slot.color = colour;
    }
}

// A blank sheet of `rows` rows of cells.
bool Open(Sheet& sheet, int rows) {
    // RGBA32 means the bytes lie as red, green, blue, alpha on any machine, which the greyscale
    // loop in Save relies on.
    sheet.surface = SDL_CreateRGBSurfaceWithFormat(0, kColumns * kCell, rows * kCellHigh, 32,
                                                   SDL_PIXELFORMAT_RGBA32);
    // SDL reads this hint when a texture is created, so it has to be set before the cache makes
    // its first one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");  // smooth turned parts
    sheet.renderer = sheet.surface ? SDL_CreateSoftwareRenderer(sheet.surface) : nullptr;
    if (!sheet.surface || !sheet.renderer) {
        std::fprintf(stderr, "figuregen: no software renderer: %s\n", SDL_GetError());
        return false;
    }
    sheet.cache = std::make_unique<PictureCache>(sheet.renderer);
    SDL_SetRenderDrawColor(sheet.renderer, 250, 250, 250, 255);
    SDL_RenderClear(sheet.renderer);
    return true;
}

// Writes the sheet and, beside it, the same in greyscale (to check that figures differ by
// shape and not by colour alone); then frees it.
bool Save(Sheet& sheet, const std::string& pngPath) {
    // This flushes queued drawing into the surface, so it must come before the pixels are written
    // out.
    SDL_RenderPresent(sheet.renderer);
    // The coloured image has to be saved first, because the loop below overwrites the same pixels.
    bool ok = IMG_SavePNG(sheet.surface, pngPath.c_str()) == 0;
    SDL_LockSurface(sheet.surface);
    auto* pixels = static_cast<Uint8*>(sheet.surface->pixels);
    for (int y = 0; y < sheet.surface->h; ++y)
        for (int x = 0; x < sheet.surface->w; ++x) {
            // Rows are stepped by pitch, as they may be padded beyond four bytes per pixel times
            // the width.
            Uint8* px = pixels + y * sheet.surface->pitch + x * 4;
            // The weights add up to 1, so the result stays within a byte: (200, 100, 50) gives
            // 59.8 + 58.7 + 5.7, stored as 124.
            Uint8 grey = static_cast<Uint8>(0.299f * px[0] + 0.587f * px[1] + 0.114f * px[2]);
            px[0] = px[1] = px[2] = grey;
        }
    SDL_UnlockSurface(sheet.surface);
    std::filesystem::path grey(pngPath);
    // "out/sheet.png" becomes "out/sheet_grey.png".
    grey.replace_filename(grey.stem().string() + "_grey" + grey.extension().string());
    ok &= IMG_SavePNG(sheet.surface, grey.c_str()) == 0;
    sheet.cache.reset();
    SDL_DestroyRenderer(sheet.renderer);
    SDL_FreeSurface(sheet.surface);
    if (!ok) std::fprintf(stderr, "figuregen: cannot write %s\n", pngPath.c_str());
    return ok;
}

}  // namespace

bool ContactSheet::DrawMotions(const std::string& assetsDir, const std::string& figureName,
                               const std::string& pngPath) {
    platform::Assets::SetRoot(assetsDir);
    const Figure* figure = nullptr;
    std::vector<Figure> figures = LoadFigures();
    // The pointer refers into the vector, so figures must not grow or go away while it is used. If
    // two share a name, the last one wins.
    for (const Figure& f : figures)
        if (f.name == figureName) figure = &f;
    if (!figure) {
        std::fprintf(stderr, "figuregen: no figure %s\n", figureName.c_str());
        return false;
    }
    Sheet sheet;
    int perRow = kColumns / 2;  // two animations a row, six moments each
    // Rounds up, so five animations take three rows.
    int rows = (static_cast<int>(figure->data->animations.size()) + 1) / 2;
    if (!Open(sheet, rows)) return false;
    std::printf("%s, two animations a row, six moments each:\n", figureName.c_str());
    for (const platform::Animation& animation : figure->data->animations) {
        std::printf("  %s\n", animation.name.c_str());
        for (int i = 0; i < perRow; ++i) {
            Skeleton skeleton(figure->data);
            // Dividing by perRow - 1 includes both ends: a duration of 1.6 gives 0, 0.32, 0.64,
            // 0.96, 1.28 and 1.6. The duration has to come first, since i / (perRow - 1) alone
            // would be an integer division.
            animation.Apply(skeleton, animation.duration * i / (perRow - 1));
            Show(sheet, skeleton);
        }
    }
    return Save(sheet, pngPath);
}

bool ContactSheet::Draw(const std::string& assetsDir, const std::string& pngPath) {
    platform::Assets::SetRoot(assetsDir);
    std::vector<Figure> figures = LoadFigures();
    const Figure* hero = nullptr;
    for (const Figure& figure : figures)
        if (figure.name == "hero") hero = &figure;
    std::vector<Color> skins = SkinColours();

    int cells = static_cast<int>(figures.size()) * 2;
    if (hero)
        cells +=
            kColumns * 2 + static_cast<int>(WeaponPainter::WeaponNames().size()) + 2 * kColumns;
    // Rounds up to whole rows and adds a spare one: 30 cells give 3 + 1 rows.
    int rows = (cells + kColumns - 1) / kColumns + 1;
    Sheet sheet;
    if (!Open(sheet, rows)) return false;

    std::printf("contact sheet, %d per row:\n", kColumns);
    for (const Figure& figure : figures) {
        std::printf("  %s (set-up, action)\n", figure.name.c_str());
        Skeleton skeleton(figure.data);
        Show(sheet, skeleton);
        skeleton.SetToSetupPose();
        PoseInAction(skeleton, {"attack_1", "attack", "unlock", "open", "break", "win"});
        Show(sheet, skeleton);
    }
    if (hero) {
        // Moves on to the start of the next row, unless already at one: 30 becomes 36, while 24
        // stays 24.
        sheet.cells = (sheet.cells + kColumns - 1) / kColumns * kColumns;
        std::printf("  hero: Armor_0..Armor_4, then the skin colours, then each weapon\n");
        for (int armor = 0; armor < 5; ++armor) {
            Skeleton skeleton(hero->data);
            skeleton.SetSkin("Armor_" + std::to_string(armor));
            Show(sheet, skeleton);
        }
        for (size_t i = 0; i < skins.size(); ++i) {
            Skeleton skeleton(hero->data);
            // The armors repeat every five colours, so the tints are seen on all of them if there
            // are enough colours.
            skeleton.SetSkins({"Armor_" + std::to_string(i % 5)});
            Tint(skeleton, skins[i]);
            Show(sheet, skeleton);
        }
        sheet.cells = (sheet.cells + kColumns - 1) / kColumns * kColumns;
        for (const std::string& weapon : WeaponPainter::WeaponNames()) {
            Skeleton skeleton(hero->data);
            skeleton.SetSkin(weapon);
            // The figure is moved left by a fifth of the cell, 38 pixels, to leave room for the
            // weapon on its right.
            PoseInAction(skeleton, {WeaponPainter::IsGun(weapon) ? "shoot_1" : "attack_2"});
            Show(sheet, skeleton, Color::White(), 0.2f);
        }
    }
    return Save(sheet, pngPath);
}

}  // namespace figuregen
