#pragma once
// Scrolls the picture of the sprite renderer on its object: every frame its material's
// texture offset moves by `speed` x the frame's (scaled) delta time, on x and y separately,
// without wrapping (the picture repeats, so only the fraction shows). The renderer's material
// is its own value, so scrolling one renderer never moves another.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/SpriteRenderer.h"

class SpriteRenderUVOffset : public platform::Cloneable<SpriteRenderUVOffset> {
public:
    platform::Vector2 speed;  // picture sizes per second
    platform::Ref<platform::SpriteRenderer> render;

    void Awake() override;
    void Update() override;
};
