#pragma once
// Text: a label drawn in the element's rectangle with the game's font.
// `fontSize` is in canvas units; `alignment` places the block in the rectangle and lines up
// its lines; with `wrap` lines break at the rectangle's width. With `bestFit` the largest size
// between minSize and maxSize that fits the rectangle is used (worked out only when the text
// or the rectangle changes). With `richText`, <b>...</b> and <color=#rrggbb>...</color> are
// understood (see RichTextLayout). The layout is kept until something it depends on changes,
// so an unchanged label costs no measuring.

#include <string>
#include <string_view>

#include "platform/render/DrawList.h"
#include "platform/screen/Graphic.h"
#include "platform/screen/RichTextLayout.h"

namespace platform {

class Text : public Cloneable<Text, Graphic> {
public:
    float fontSize = 40;
    FontStyle fontStyle = FontStyle::Regular;
    TextAlign alignment = TextAlign::UpperLeft;
    bool richText = true;
    bool wrap = true;
    bool bestFit = false;
    float minSize = 10;
    float maxSize = 40;
    Color outlineColor = Color::Black();
    float outlineWidth = 0;  // canvas units; 0 = no outline

    const std::string& text() const { return text_; }
    void SetText(std::string_view value);

    // The size the label is drawn at (fontSize, or the best fit).
    float shownFontSize();
    // The laid-out block in local units (where the letters are).
    Rect TextBounds();
    // The unwrapped text's size at fontSize.
    Vector2 PreferredSize() const override;
    void Draw(GraphicDrawContext& context) override;

private:
    struct LayoutKey {
        uint32_t version = 0;
        float width = -1, height = -1, fontSize = 0, minSize = 0, maxSize = 0;
        FontStyle style = FontStyle::Regular;
        TextAlign alignment = TextAlign::UpperLeft;
        bool richText = false, wrap = false, bestFit = false;
        bool operator==(const LayoutKey&) const = default;
    };
    void UpdateLayout(const Rect& rect);
    Vector2 AnchorPoint(const Rect& rect) const;

    std::string text_;
    uint32_t version_ = 1;
    LayoutKey key_;
    bool rich_ = false;  // the text holds tags and richText is on
    std::string plain_;  // the shown text without tags
    float shownSize_ = 0;
    Rect bounds_;
    RichTextLayout layout_;
    mutable uint32_t preferredVersion_ = 0;
    mutable float preferredFontSize_ = 0;
    mutable Vector2 preferred_;
};

}  // namespace platform
