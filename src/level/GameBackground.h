#pragma once
// GameBackground: one level backdrop of horizontally tiling pictures: the sky (`background`),
// the ground strip whose top edge is the line the towers stand on (`topGround`) and the earth
// below it (`bottomGround`), plus plain earth under them all (`deepEarth`) and the sun or
// moon (`sun`). Every frame it covers what the main camera shows, however wide, tall, zoomed
// or far along: the pictures are never stretched (a tile is always its picture's own size);
// they tile sideways from a grid fixed in the world, so nothing slides as the camera moves;
// above the sky the camera's clear colour (the sky's top colour) continues it, below the
// earth picture the plain earth does. The sun rides with the view, near its top-right corner
// under the level's title row, so one sun shows on every screen shape and at every zoom.
//
// Object tree: <backdrop> GameBackground, children "background", "topGround", "bottomGround"
// (SpriteRenderer, tiled; the two grounds pivot on their top edge), and the optional
// "deepEarth" (ShapeRenderer, a rectangle) and "sun" (SpriteRenderer).

#include "platform/core/ChildRef.h"
#include "platform/core/Component.h"
#include "platform/render/Rect.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/SpriteRenderer.h"

class GameBackground : public platform::Cloneable<GameBackground> {
public:
    // Where the sun's centre sits, in from the view's right and top edges, world units at the
    // camera's base size (clear of the title row at the top of the level screen); a zoom
    // scales them and the sun alike.
    static constexpr float SUN_INSET_X = 2.2f;
    static constexpr float SUN_INSET_Y = 3.6f;

    platform::ChildRef<platform::SpriteRenderer> background{"background"};
    platform::ChildRef<platform::SpriteRenderer> topGround{"topGround"};
    platform::ChildRef<platform::SpriteRenderer> bottomGround{"bottomGround"};
    platform::ChildRef<platform::ShapeRenderer> deepEarth{"deepEarth"};
    platform::ChildRef<platform::SpriteRenderer> sun{"sun"};

    // Covers the main camera's view now (nothing without a camera).
    void Resize();
    // Covers `view` (world units). Does nothing when it is the view last covered.
    void Fit(const platform::Rect& view);

    void LateUpdate() override;

private:
    platform::Rect fitted_;
    bool hasFitted_ = false;
};
