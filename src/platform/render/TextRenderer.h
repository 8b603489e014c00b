#pragma once
// TextRenderer: a text label in world space (the pieces' power numbers). The font size is the
// em height in world units; the object's position is the anchor the alignment refers to.

#include <string>
#include <string_view>

#include "platform/render/Renderer.h"

namespace platform {

class TextRenderer : public Cloneable<TextRenderer, Renderer> {
public:
    std::string text;
    float fontSize = 0.5f;
    FontStyle fontStyle = FontStyle::Bold;
    Color color = Color::White();
    Color outlineColor = Color::Black();
    float outlineWidth = 0;  // world units
    TextAlign alignment = TextAlign::MiddleCenter;
    float maxWidth = 0;  // wrap width in world units; 0 = one line per '\n'

    void SetText(std::string_view value) {
        if (text != value) text.assign(value);
    }
    // The text block (outline included) in local space, and its world bounding box.
    Rect LocalBounds() const;
    Rect Bounds() const;

    void Submit(DrawList& list, const RenderView& view) override;

private:
    TextDesc Describe() const;
};

}  // namespace platform
