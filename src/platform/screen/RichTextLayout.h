#pragma once
// RichTextLayout: a label's text broken into runs of one style each, placed in the label's
// rectangle. Understands a small rich-text subset: <b>...</b> and <color=#rrggbb>...</color>
// (or #rrggbbaa), nested; anything else, a malformed tag included, is shown as written.
// Built when the label's text or settings change, read every frame when drawing.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/DrawList.h"
#include "platform/render/Rect.h"

namespace platform {

class RichTextLayout {
public:
    struct Run {
        uint32_t first = 0, count = 0;  // bytes of text()
        Vector2 topLeft;                // local units: the run's upper-left corner
        FontStyle style = FontStyle::Regular;
        bool hasColor = false;  // false: the label's colour
        Color color;
    };

    // Whether the text holds any tag this layout understands.
    static bool HasTags(std::string_view text);
    // The text without the tags it understands.
    static std::string StripTags(std::string_view text);

    // Lays `source` out in `rect` at `size`; wraps at the rectangle's width when `wrap`.
    void Build(std::string_view source, float size, FontStyle baseStyle, TextAlign align, bool wrap,
               const Rect& rect);
    const std::vector<Run>& runs() const { return runs_; }
    std::string_view TextOf(const Run& run) const { return {text_.data() + run.first, run.count}; }
    // The laid-out block in local units.
    Rect bounds() const { return bounds_; }

private:
    struct Span {
        uint32_t first, count;
        FontStyle style;
        bool hasColor;
        Color color;
    };
    void Parse(std::string_view source, FontStyle baseStyle);

    std::string text_;  // the shown text, tags removed
    std::vector<Span> spans_;
    std::vector<Run> runs_;
    Rect bounds_;
};

}  // namespace platform
