/*
 * Paints a sample level board of 540 by 960 pixels from the SVG pictures and saves it in colour
 * and in grey. WriteBoardMock works from back to front on one surface, using Place for whole
 * pictures, PlaceTower for the stretched tower and Number for outlined text, so the order of its
 * calls decides what covers what. Positions give the bottom centre of a picture, which lets pieces
 * stand on a floor line. Pictures that do not load are left out without failing the whole. Numbers
 * appear only if the caller has initialised SDL_ttf and the font opens.
 */
#include "BoardMock.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <vector>

#include "ContactSheet.h"
#include "PictureFiles.h"

namespace pictures {

namespace {

constexpr int kWidth = 540, kHeight = 960;
constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Draws a picture scaled to `w` wide (its height follows), its bottom centre at (x, y).
void Place(SDL_Surface* target, const std::string& path, int x, int y, int w, int h = 0) {
    // Read once and kept for the rest of the run, as Place is called for every picture on the
    // board.
    static const auto catalogue = ReadCatalogue();
    auto found = catalogue.find(path);
    CatalogueEntry size = found != catalogue.end() ? found->second : CatalogueEntry{};
    // A path that is not in the catalogue gets a 0 by 0 entry. Leaving here also keeps the height
    // calculation below from dividing by zero.
    if (size.width == 0) return;
    SurfacePtr picture = LoadSvg(SpritesFolder() + "/" + path, std::max(w, h), size);
    if (!picture) return;
    // A given h stretches the picture to exactly w by h, as the backgrounds need. Otherwise the
    // height follows the catalogue in whole pixels: a 768 by 256 floor drawn 200 wide is 200 * 256
    // / 768 = 66 high.
    int height = h > 0 ? h : w * size.height / size.width;
    SDL_SetSurfaceBlendMode(picture.get(), SDL_BLENDMODE_BLEND);
    SDL_Rect at{x - w / 2, y - height, w, height};
    SDL_BlitScaled(picture.get(), nullptr, target, &at);
}

// The tower body stretched to `height`, keeping its top and bottom borders unstretched.
void PlaceTower(SDL_Surface* target, int x, int bottom, int w, int height) {
    CatalogueEntry size = ReadCatalogue()["board/tower_body.svg"];
    SurfacePtr body = LoadSvg(SpritesFolder() + "/board/tower_body.svg", w, size);
    if (!body) return;
    SDL_SetSurfaceBlendMode(body.get(), SDL_BLENDMODE_BLEND);
    // The borders of 24 and 104 are measured at the catalogue's size, so they are scaled to the
    // surface that was actually loaded.
    double scale = double(body->w) / size.width;
    int top = int(24 * scale), base = int(104 * scale);
    int left = x - w / 2, y = bottom - height;
    // Three slices are copied. Top and base keep the same height in source and target, and the
    // middle takes up the difference, so height must be greater than top + base.
    SDL_Rect srcTop{0, 0, body->w, top}, dstTop{left, y, w, top};
    SDL_Rect srcMid{0, top, body->w, body->h - top - base},
        dstMid{left, y + top, w, height - top - base};
    SDL_Rect srcBot{0, body->h - base, body->w, base}, dstBot{left, bottom - base, w, base};
    SDL_BlitScaled(body.get(), &srcTop, target, &dstTop);
    SDL_BlitScaled(body.get(), &srcMid, target, &dstMid);
    SDL_BlitScaled(body.get(), &srcBot, target, &dstBot);
}

// A power number as the game shows it: bold, white, with a dark outline.
void Number(SDL_Surface* target, TTF_Font* font, TTF_Font* outline, const std::string& text, int x,
            int y, SDL_Color colour) {
    if (!font || !outline) return;
    // The same text is drawn twice, first in the dark outlined font and then in the plain one on
    // top.
    SDL_Surface* back = TTF_RenderUTF8_Blended(outline, text.c_str(), SDL_Color{43, 34, 51, 255});
    SDL_Surface* front = TTF_RenderUTF8_Blended(font, text.c_str(), colour);
    if (back && front) {
        SDL_Rect at{x - back->w / 2, y - back->h, back->w, back->h};
        SDL_BlitSurface(back, nullptr, target, &at);
        // The outline makes the back surface larger on every side, so the front is centred inside
        // it instead of sharing its corner.
        SDL_Rect inner{at.x + (back->w - front->w) / 2, at.y + (back->h - front->h) / 2, front->w,
                       front->h};
        SDL_BlitSurface(front, nullptr, target, &inner);
    }
    // SDL_FreeSurface accepts null, so this also serves when just one of the two was rendered.
    SDL_FreeSurface(back);
    SDL_FreeSurface(front);
}

// What stands on a floor in the mock. number is ready-made text and is empty for a piece without
// one. In the table below, blue marks a gain and red a loss.
struct Piece {
    const char* icon;
    const char* number;
    SDL_Color colour;
};

}  // namespace

// Returns false when the surface cannot be created or either PNG cannot be written. A missing
// picture or font does not change the result.
bool WriteBoardMock(const std::string& outPath) {
    SDL_Surface* board =
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    if (!board) return false;
    TTF_Font* font = TTF_WasInit() ? TTF_OpenFont(kBoldFont, 26) : nullptr;
    // The outline is a setting of the font object itself, so a second handle is opened. With a
    // single one, the front text would be outlined too.
    TTF_Font* outline = TTF_WasInit() ? TTF_OpenFont(kBoldFont, 26) : nullptr;
    if (outline) TTF_SetFontOutline(outline, 3);

    // The line the towers stand near, as y from the top. The bottom ground is 960 - 700 + 40 = 300
    // high, so it begins at 660, and the top ground is painted over it from 652 to 772.
    const int ground = 700;
    Place(board, "backgrounds/meadow/background.svg", kWidth / 2, kHeight, kWidth, kHeight);
    Place(board, "backgrounds/meadow/bottom_ground.svg", kWidth / 2, kHeight, kWidth,
          kHeight - ground + 40);
    Place(board, "backgrounds/meadow/top_ground.svg", kWidth / 2, ground + 72, kWidth, 120);

    // Floors are 768 × 256 scaled to 200 px; towers frame them with their margins.
    const int floorW = 200, floorH = floorW * 256 / 768, towerW = floorW * 832 / 768;
    struct Tower {
        int x, floors;
    };
    const SDL_Color white{255, 255, 255, 255}, blue{130, 190, 255, 255}, red{255, 120, 110, 255};
    for (Tower t : {Tower{120, 1}, Tower{400, 3}}) {
        // Room for the floors, with 6 pixels between them, plus a margin above and below: 126 for
        // one floor and 270 for three.
        int height = 30 + t.floors * (floorH + 6) + 24;
        PlaceTower(board, t.x, ground + 8, towerW, height);
        // The x position also picks the hero's roof, so moving that tower means changing this
        // test. The roof comes after the body and reaches 26 pixels down over it.
        Place(board, t.x == 120 ? "board/hero_tower_top.svg" : "board/tower_top.svg", t.x,
              ground + 8 - height + 26, towerW);
    }
    int heroFloorBottom = ground + 8 - 24 - 4;
    Place(board, "board/floor.svg", 120, heroFloorBottom, floorW);
    Place(board, "icons/HERO.svg", 80, heroFloorBottom - 10, 64);
    Number(board, font, outline, "12", 80, heroFloorBottom - 74, white);
    Place(board, "icons/W_Ads.svg", 160, heroFloorBottom - 10, 56);
    Number(board, font, outline, "8", 160, heroFloorBottom - 70, white);

    // Listed from the top floor down, and within a floor from right to left.
    const std::vector<std::vector<Piece>> floors{
        {{"icons/E_Demon.svg", "40", white}, {"icons/PRINCESS.svg", "", white}},
        {{"icons/E_Bua.svg", "9", white},
         {"icons/MinusPower1.svg", "x2", blue},
         {"icons/KEY.svg", "", white}},
        {{"icons/E_Tho.svg", "5", white},
         {"icons/MinusPower.svg", "-3", red},
         {"icons/AddPower.svg", "+4", blue}},
    };
    for (size_t i = 0; i < floors.size(); ++i) {
        // The last floor rests at 680, level with the hero's, and each one above it is 72 higher:
        // 608, then 536.
        int bottom = ground + 8 - 24 - 4 - int(floors.size() - 1 - i) * (floorH + 6);
        Place(board, "board/floor.svg", 400, bottom, floorW);
        // The glow goes between the floor and its pieces, so the pieces stay on top of it.
        if (i == 1) Place(board, "board/floor_glow.svg", 400, bottom, floorW);
        for (size_t p = 0; p < floors[i].size(); ++p) {
            // The first piece stands at 462, the next at 406 and the third at 350.
            int x = 400 + 62 - int(p) * 56;
            Place(board, floors[i][p].icon, x, bottom - 10, 52);
            // Tests the first character: SDL_ttf renders no surface for empty text.
            if (*floors[i][p].number)
                Number(board, font, outline, floors[i][p].number, x, bottom - 60,
                       floors[i][p].colour);
        }
    }
    // A locked floor standing apart, to see the lock over pieces.
    int lockedBottom = 300;
    Place(board, "board/floor.svg", 150, lockedBottom, floorW);
    Place(board, "icons/E_MatTo.svg", 190, lockedBottom - 10, 52);
    // Drawn after the piece, so that the lock lies over it.
    Place(board, "board/floor_locked.svg", 150, lockedBottom, floorW);
    Place(board, "board/floor.svg", 400, lockedBottom, floorW);
    Place(board, "icons/CHAIN.svg", 440, lockedBottom - 10, 52);
    Place(board, "board/floor_glow_purple.svg", 400, lockedBottom, floorW);
    Place(board, "board/coin.svg", 40, 60, 44);
    Number(board, font, outline, "500", 100, 74, white);
    Place(board, "board/key.svg", 180, 60, 44);
    Number(board, font, outline, "3", 226, 74, white);

    if (font) TTF_CloseFont(font);
    if (outline) TTF_CloseFont(outline);
    // This turns the board grey in place, so all drawing must be finished by now.
    bool saved = SaveWithGreyCopy(board, outPath);
    SDL_FreeSurface(board);
    return saved;
}

}  // namespace pictures
