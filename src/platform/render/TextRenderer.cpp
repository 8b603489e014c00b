/*
 * Gathers the label's fields into one TextDesc used for both measuring and drawing, so the bounds
 * follow what Submit queues. Describe leaves the transform alone because LocalBounds measures in
 * local space; Submit fills it in afterwards.
 */
#include "platform/render/TextRenderer.h"

#include "platform/core/Object.h"
#include "platform/render/Fonts.h"

namespace platform {

TextDesc TextRenderer::Describe() const {
    TextDesc d;
    d.text = text;
    d.size = fontSize;
    d.style = fontStyle;
    d.color = color * material.color;
    d.outlineColor = outlineColor;
    d.outlineWidth = outlineWidth;
    d.align = alignment;
    d.maxWidth = maxWidth;
    return d;
}

Rect TextRenderer::LocalBounds() const {
    if (text.empty()) return {};
    return Fonts::Bounds(Describe());
}

Rect TextRenderer::Bounds() const {
    return TransformBounds(transform().LocalToWorld(), LocalBounds());
}

void TextRenderer::Submit(DrawList& list, const RenderView&) {
    if (text.empty() || fontSize <= 0 || !ShouldDraw()) return;
    TextDesc d = Describe();
    // Tested after the material tint is multiplied in, so a fully clear material hides the label
    // too.
    if (d.color.a <= 0) return;
    Affine world = transform().LocalToWorld();
    d.transform = world;
    list.AddText(WorldState(world.tz), d);
}

}  // namespace platform
