#pragma once
// TiledBackdrop: a picture behind a screen that keeps its shape on any window. The picture is
// as tall as the element and repeats side by side, centred, as often as the width needs (a
// landscape window); on a narrow phone the one copy is cut at the sides instead of squeezed.
// The picture's left and right edges must meet (the meadow's hills do).

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/screen/Image.h"

class TiledBackdrop : public platform::Cloneable<TiledBackdrop> {
public:
    platform::Sprite sprite;

    // The copies laid out now (for tests).
    int TileCount() const { return shown; }

    void Start() override { Layout(); }
    void LateUpdate() override { Layout(); }

private:
    // Lays the copies out again only when the element's size has changed.
    void Layout();

    std::vector<platform::Ref<platform::Image>> tiles;
    platform::Vector2 laidOutFor;
    int shown = 0;
};
