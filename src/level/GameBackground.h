#pragma once
// GameBackground: one level backdrop of three horizontally tiling pictures: the sky
// (`background`), the ground strip whose top edge is the line the towers stand on
// (`topGround`) and the earth below it (`bottomGround`). Resize fits them to the camera: four
// screens wide from half a screen left of the origin, the sky one screen high.
//
// Object tree: <backdrop> GameBackground, children "background", "topGround", "bottomGround"
// (SpriteRenderer, tiled; the two grounds pivot on their top edge).

#include "platform/core/ChildRef.h"
#include "platform/core/Component.h"
#include "platform/render/SpriteRenderer.h"

class GameBackground : public platform::Cloneable<GameBackground> {
public:
    platform::ChildRef<platform::SpriteRenderer> background{"background"};
    platform::ChildRef<platform::SpriteRenderer> topGround{"topGround"};
    platform::ChildRef<platform::SpriteRenderer> bottomGround{"bottomGround"};

    // Sizes and places the three pictures for the level camera's base size (the main camera's
    // size while the level camera has none) and the screen's aspect.
    void Resize();
    // The same for a given camera half-height and aspect (width / height).
    void Resize(float cameraSize, float aspect);
};
