#pragma once
// Fonts: text measurement with the game's font (DejaVu Sans, regular and bold). The same
// layout is used when text is drawn, so measured bounds match the drawn ones.

#include <string_view>

#include "platform/core/Math.h"
#include "platform/render/DrawList.h"
#include "platform/render/Rect.h"

namespace platform {

class Fonts {
public:
    // Width and height of the text block at `size` (em height, in any unit: the result is in
    // the same unit), with '\n' line breaks and, when maxWidth > 0, word wrapping.
    static Vector2 Measure(std::string_view text, float size, FontStyle style = FontStyle::Regular,
                           float maxWidth = 0);
    // The block's rectangle in text space (origin at the anchor point, see TextDesc).
    static Rect Bounds(const TextDesc& text);
    // Whether a font file was found; without one text is measured roughly and not drawn.
    static bool Available();
    // Overrides the font search (tests); empty paths restore the default search.
    static void SetFontFiles(std::string_view regular, std::string_view bold);
};

}  // namespace platform
