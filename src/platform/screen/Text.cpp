/*
 * Measures, places and draws a label. SetText bumps version_, which is part of the key that
 * UpdateLayout compares to decide whether the cached size, bounds and runs still hold. Draw and
 * the size and bounds getters go through UpdateLayout first. Plain text is drawn as one block,
 * tagged text run by run from layout_.
 */
#include "platform/screen/Text.h"

#include "platform/render/Fonts.h"
#include "platform/screen/RectTransform.h"

namespace platform {

namespace {

Affine Translate(Vector2 p) {
    Affine a;
    a.tx = p.x;
    a.ty = p.y;
    return a;
}

}  // namespace

void Text::SetText(std::string_view value) {
    if (value == text_) return;
    text_.assign(value);
    ++version_;
}

float Text::shownFontSize() {
    if (RectTransform* rt = rectTransform()) UpdateLayout(rt->rect());
    return shownSize_;
}

Rect Text::TextBounds() {
    if (RectTransform* rt = rectTransform()) UpdateLayout(rt->rect());
    return bounds_;
}

Vector2 Text::PreferredSize() const {
    // version_ starts at 1 and preferredVersion_ at 0, so the first call measures.
    if (preferredVersion_ != version_ || preferredFontSize_ != fontSize) {
        preferredVersion_ = version_;
        preferredFontSize_ = fontSize;
        bool rich = richText && RichTextLayout::HasTags(text_);
        preferred_ =
            Fonts::Measure(rich ? RichTextLayout::StripTags(text_) : text_, fontSize, fontStyle);
    }
    return preferred_;
}

Vector2 Text::AnchorPoint(const Rect& r) const {
    // Alignment values run row by row, three to a row from the top: value 5 is column 2, row 1,
    // the middle of the right edge.
    int column = static_cast<int>(alignment) % 3;
    int row = static_cast<int>(alignment) / 3;
    float x = column == 0 ? r.xMin() : column == 1 ? r.center().x : r.xMax();
    float y = row == 0 ? r.yMax() : row == 1 ? r.center().y : r.yMin();
    return {x, y};
}

void Text::UpdateLayout(const Rect& rect) {
    LayoutKey key{version_,  rect.width, rect.height, fontSize, minSize, maxSize,
                  fontStyle, alignment,  richText,    wrap,     bestFit};
    if (key == key_) return;
    key_ = key;
    rich_ = richText && RichTextLayout::HasTags(text_);
    plain_ = rich_ ? RichTextLayout::StripTags(text_) : text_;
    float wrapWidth = wrap ? rect.width : 0;

    shownSize_ = fontSize;
    if (bestFit && !plain_.empty()) {
        auto fits = [&](float size) {
            Vector2 m = Fonts::Measure(plain_, size, fontStyle, wrapWidth);
            // Half a unit of slack absorbs rounding. Width is tested only without wrap, since
            // wrapped lines are already measured against the rectangle's width.
            return m.y <= rect.height + 0.5f && (wrap || m.x <= rect.width + 0.5f);
        };
        float lo = std::min(minSize, maxSize), hi = std::max(minSize, maxSize);
        // The largest size is tried first, so a label with room to spare needs one measurement.
        if (fits(hi)) {
            shownSize_ = hi;
        } else {
            // Whole units are precise enough for a label and keep the search short.
            while (hi - lo > 1) {
                // If sizes up to 30 fit between 10 and 40, the tries are 25, 32, 28, 30 and 31,
                // leaving lo at 30. The minimum itself is not tested, so it is used even when the
                // text overflows at that size.
                float mid = std::floor((lo + hi) * 0.5f);
                if (fits(mid))
                    lo = mid;
                else
                    hi = mid;
            }
            shownSize_ = lo;
        }
    }

    if (rich_) {
        // Gets the text with its tags, because Build does its own parsing.
        layout_.Build(text_, shownSize_, fontStyle, alignment, wrap, rect);
        bounds_ = layout_.bounds();
    } else {
        TextDesc desc;
        desc.text = plain_;
        desc.size = shownSize_;
        desc.style = fontStyle;
        desc.align = alignment;
        desc.maxWidth = wrapWidth;
        Rect r = Fonts::Bounds(desc);
        Vector2 anchor = AnchorPoint(rect);
        // The measured bounds are relative to the anchor, so they are shifted by it into local
        // units.
        bounds_ = {r.x + anchor.x, r.y + anchor.y, r.width, r.height};
    }
}

void Text::Draw(GraphicDrawContext& ctx) {
    UpdateLayout(ctx.rect);
    Color c = FinalColor(ctx.alpha);
    // Runs with their own colour also multiply their alpha by c.a, so at zero nothing would show.
    if (c.a <= 0 || plain_.empty()) return;
    TextDesc desc;
    desc.size = shownSize_;
    desc.outlineColor = outlineColor;
    desc.outlineWidth = outlineWidth;
    if (!rich_) {
        desc.text = plain_;
        desc.style = fontStyle;
        desc.color = c;
        desc.align = alignment;
        desc.maxWidth = wrap ? ctx.rect.width : 0;
        desc.transform = ctx.toSpace * Translate(AnchorPoint(ctx.rect));
        ctx.list.AddText(ctx.state, desc);
        return;
    }
    Color tint = stateTint();
    // Each run already has its own corner and its lines are already broken, so the label's
    // alignment and wrap width must not be applied again.
    desc.align = TextAlign::UpperLeft;
    for (const RichTextLayout::Run& run : layout_.runs()) {
        desc.text = layout_.TextOf(run);
        desc.style = run.style;
        // A tag's colour replaces the label's but still takes the state tint and the fade: run
        // alpha 0.5 with c.a 0.5 draws at 0.25.
        desc.color = run.hasColor ? Color{run.color.r * tint.r, run.color.g * tint.g,
                                          run.color.b * tint.b, run.color.a * c.a}
                                  : c;
        desc.transform = ctx.toSpace * Translate(run.topLeft);
        ctx.list.AddText(ctx.state, desc);
    }
}

}  // namespace platform
