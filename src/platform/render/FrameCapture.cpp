/*
 * Holds a frame's pixels for tests of single colours and for writing a PNG. Lookups take y from
 * the bottom, while storage starts with the top row.
 */
#include "platform/render/FrameCapture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>

#include "platform/system/Log.h"

namespace platform {

FrameCapture::FrameCapture(int width, int height, std::vector<uint32_t> rgba)
    : width_(width), height_(height), pixels_(std::move(rgba)) {
    // A buffer that does not match the dimensions leaves an empty capture, so the bounds checks
    // below are enough to keep indexing inside the vector.
    if (pixels_.size() != static_cast<size_t>(width_) * height_) {
        width_ = height_ = 0;
        pixels_.clear();
    }
}

uint32_t FrameCapture::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    // Flips y to the stored row: with height 4, y 0 reads row 3.
    return pixels_[static_cast<size_t>(height_ - 1 - y) * width_ + x];
}

Color FrameCapture::ColorAt(int x, int y) const {
    uint32_t p = PixelAt(x, y);
    return {((p >> 24) & 0xff) / 255.f, ((p >> 16) & 0xff) / 255.f, ((p >> 8) & 0xff) / 255.f,
            (p & 0xff) / 255.f};
}

bool FrameCapture::IsNear(int x, int y, Color c, float tolerance) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
    Color p = ColorAt(x, y);
    return std::fabs(p.r - c.r) <= tolerance && std::fabs(p.g - c.g) <= tolerance &&
           std::fabs(p.b - c.b) <= tolerance;
}

bool FrameCapture::SavePng(const std::string& path) const {
    if (empty()) {
        Log::Error(fmt::format("[Render] Nothing to write to {}", path));
        return false;
    }
    // The surface borrows pixels_ without copying, so freeing it leaves them alone. The const_cast
    // is only for SDL's signature; saving reads the pixels.
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels_.data()), width_, height_,
                                           32, width_ * 4, SDL_PIXELFORMAT_RGBA8888);
    if (!s) {
        Log::Error(fmt::format("[Render] Cannot write {}: {}", path, SDL_GetError()));
        return false;
    }
    int rc = IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    if (rc != 0) {
        Log::Error(fmt::format("[Render] Cannot write {}: {}", path, IMG_GetError()));
        return false;
    }
    return true;
}

}  // namespace platform
