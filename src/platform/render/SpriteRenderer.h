#pragma once
// SpriteRenderer: draws a sprite at its object in world space. Simple draws the sprite at its
// own size; Sliced stretches it to `size` keeping the nine-slice border (tower bodies);
// Tiled repeats it across `size`. The material's texture offset scrolls the picture (Simple
// and Tiled; a sliced sprite keeps its frame in place).

#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace platform {

enum class SpriteDrawMode { Simple, Sliced, Tiled };

class SpriteRenderer : public Cloneable<SpriteRenderer, Renderer> {
public:
    Sprite sprite;
    Color color = Color::White();
    bool flipX = false, flipY = false;  // mirrored about the object's origin
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vector2 size;  // world units, for Sliced and Tiled; zero means the sprite's own size

    // The drawn area in the object's local space, and its world bounding box.
    Rect LocalBounds() const;
    Rect Bounds() const;

    void Submit(DrawList& list, const RenderView& view) override;

private:
    Vector2 DrawSize() const;
    void SubmitTiles(DrawList& list, const DrawState& state, const QuadDesc& base, Rect area,
                     Vector2 tile, Vector2 offset) const;
    void SubmitSliced(DrawList& list, const DrawState& state, const QuadDesc& base,
                      Rect area) const;
    mutable bool warnedTiles_ = false;
};

}  // namespace platform
