/*
 * Ties a world-space renderer's enabled state to its registration as a draw source and turns its
 * sorting fields into draw state; the layer is stored as an id, and names are looked up on each
 * call.
 */
#include "platform/render/Renderer.h"

#include "platform/core/Object.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SortingLayers.h"

namespace platform {

std::string Renderer::sortingLayerName() const {
    return SortingLayers::NameOf(sortingLayerID);
}

void Renderer::SetSortingLayer(std::string_view name) {
    sortingLayerID = SortingLayers::IdOf(name);
}

void Renderer::OnEnable() {
    RenderSystem::Get().AddSource(this);
}
void Renderer::OnDisable() {
    RenderSystem::Get().RemoveSource(this);
}

DrawState Renderer::WorldState(float depth) const {
    DrawState s;
    s.space = DrawSpace::World;
    s.sortingLayer = sortingLayerID;
    s.sortingOrder = sortingOrder;
    s.depth = depth;
    return s;
}

bool Renderer::ShouldDraw() const {
    return !IsDestroying() && !gameObject()->IsDestroying();
}

}  // namespace platform
