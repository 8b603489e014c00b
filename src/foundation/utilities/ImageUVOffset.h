#pragma once
// Scrolls the picture of the image on its object: every frame its material's texture offset
// moves by `speed` x the frame's (scaled) delta time, on x and y separately, without wrapping
// (the picture repeats, so only the fraction shows). The image's material is its own value,
// so scrolling one image never moves another that shares its sprite.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/screen/Image.h"

class ImageUVOffset : public platform::Cloneable<ImageUVOffset> {
public:
    platform::Vector2 speed;  // picture sizes per second
    platform::Ref<platform::Image> render;

    void Awake() override;
    void Update() override;
};
