#pragma once
// PngCodec: pictures to PNG bytes and back, in memory (saving a drawn picture, a picture
// received as bytes). Decoded pictures join the texture store like loaded ones.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/render/Sprite.h"

namespace platform {

class PngCodec {
public:
    // PNG bytes of the whole picture at its natural size (an SVG rasterised at that size).
    // Empty for no picture, or (logged) when it cannot be encoded.
    static std::vector<uint8_t> Encode(TextureId texture);
    // A sprite covering the whole of a new picture made from PNG (or other picture) bytes.
    // Empty bytes give an empty sprite; bytes that are not a picture are logged and give the
    // placeholder. Every call makes a new picture, kept for the engine's life.
    static Sprite Decode(std::span<const uint8_t> bytes, Vector2 pivot = {0.5f, 0.5f},
                         float pixelsPerUnit = 100, std::string_view name = "picture from bytes");
};

}  // namespace platform
