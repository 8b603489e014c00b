#pragma once
// FrameCapture: the pixels of one drawn frame, read back from an offscreen surface, with a PNG
// writer. Pixel coordinates are screen pixels: origin bottom-left, y up.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

class FrameCapture {
public:
    FrameCapture() = default;
    FrameCapture(int width, int height, std::vector<uint32_t> rgba);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return pixels_.empty(); }
    // 0xRRGGBBAA at a screen pixel; 0 outside the picture.
    uint32_t PixelAt(int x, int y) const;
    Color ColorAt(int x, int y) const;
    // Whether the pixel is within `tolerance` (0..1 per channel, alpha ignored) of `c`.
    bool IsNear(int x, int y, Color c, float tolerance = 0.06f) const;
    // Writes the picture as a PNG; false (and a log line) when it cannot.
    bool SavePng(const std::string& path) const;

private:
    int width_ = 0, height_ = 0;
    std::vector<uint32_t> pixels_;  // rows top first, 0xRRGGBBAA
};

}  // namespace platform
