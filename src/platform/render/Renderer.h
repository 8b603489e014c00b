#pragma once
// Renderer: base of the world-space renderers (sprite, shape, text, particles). It registers
// with the render system while enabled and carries the sorting layer, order and material.
// A subclass that overrides OnEnable/OnDisable must call Renderer's.

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/render/DrawList.h"
#include "platform/render/DrawSource.h"
#include "platform/render/Material.h"

namespace platform {

class Renderer : public Component, public DrawSource {
public:
    int sortingLayerID = 0;  // SortingLayers id
    int sortingOrder = 0;
    Material material;

    std::string sortingLayerName() const;
    void SetSortingLayer(std::string_view name);

    void OnEnable() override;
    void OnDisable() override;

protected:
    Renderer() = default;
    Renderer(const Renderer&) = default;
    // World-space state at a depth (the object's world z).
    DrawState WorldState(float depth) const;
    // False while the component or its object is being destroyed (gone at the frame's end).
    bool ShouldDraw() const;
};

}  // namespace platform
