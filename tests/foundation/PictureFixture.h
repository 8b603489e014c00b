#pragma once
// Small pictures for the picture helpers' tests, made and read with SDL directly so that the
// code under test is checked against an independent encoder and decoder.

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace picture_fixture {

using Rgba = std::array<uint8_t, 4>;
inline constexpr Rgba kRed{255, 0, 0, 255};
inline constexpr Rgba kBlue{0, 0, 255, 255};

// PNG bytes of a w x h picture: the left half red, the right half blue.
inline std::vector<uint8_t> RedBluePng(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Rgba c = x < w / 2 ? kRed : kBlue;
            auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            std::copy(c.begin(), c.end(), p);
        }
    std::vector<uint8_t> buffer(64 * 1024);
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    IMG_SavePNG_RW(s, rw, 0);
    buffer.resize(static_cast<size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    return buffer;
}

struct Decoded {
    int width = 0, height = 0;
    std::vector<Rgba> pixels;  // rows top first
    Rgba At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// The picture in PNG bytes; no pixels when they do not decode.
inline Decoded DecodePng(const std::vector<uint8_t>& bytes) {
    Decoded d;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!loaded) return d;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    d.width = s->w;
    d.height = s->h;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            auto* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            d.pixels.push_back({p[0], p[1], p[2], p[3]});
        }
    SDL_FreeSurface(s);
    return d;
}

}  // namespace picture_fixture
