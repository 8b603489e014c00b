/*
 * Measures text by laying it out through FontLibrary at a whole pixel size and scaling the result
 * back to the caller's unit. Bounds places that size by the alignment and widens it by the outline
 * on each side.
 */
#include "platform/render/Fonts.h"

#include <cmath>

#include "platform/render/FontLibrary.h"
#include "platform/render/TextBlock.h"

namespace platform {

namespace {
// Measuring happens at a real pixel size; sizes in world units are measured at 64 px.
int MeasurePixels(float size) {
    return size >= 6 && size <= 256 ? static_cast<int>(std::lround(size)) : 64;
}
}  // namespace

Vector2 Fonts::Measure(std::string_view text, float size, FontStyle style, float maxWidth) {
    if (text.empty() || !(size > 0)) return {0, 0};
    int px = MeasurePixels(size);
    float k = size / px;
    thread_local TextLayout layout;
    // Zero would turn wrapping off, so a tiny width becomes 1. Size 0.5 is measured at 64 px, so
    // maxWidth 4 wraps at 512 px.
    int wrap = maxWidth > 0 ? std::max(1, static_cast<int>(std::floor(maxWidth / k))) : 0;
    FontLibrary::Get().Layout(text, style, px, wrap, layout);
    return {layout.width * k, layout.height * k};
}

Rect Fonts::Bounds(const TextDesc& text) {
    Vector2 size = Measure(text.text, text.size, text.style, text.maxWidth);
    Rect r = AlignBlock(text.align, size.x, size.y);
    float o = std::max(0.f, text.outlineWidth);
    return {r.x - o, r.y - o, r.width + 2 * o, r.height + 2 * o};
}

bool Fonts::Available() {
    return FontLibrary::Get().available();
}

void Fonts::SetFontFiles(std::string_view regular, std::string_view bold) {
    FontLibrary::SetFontFiles(regular, bold);
}

}  // namespace platform
