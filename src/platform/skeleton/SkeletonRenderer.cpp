#include "platform/skeleton/SkeletonRenderer.h"

#include "platform/core/Object.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonPictures.h"

namespace platform {

// A copy draws its own object's figure and builds its own list.
SkeletonRenderer::SkeletonRenderer(const SkeletonRenderer& other) : Cloneable(other) {}

void SkeletonRenderer::Submit(DrawList& list, const RenderView& view) {
    if (!ShouldDraw()) return;
    SkeletonAnimation* figure = animation();
    // A disabled animation stands still but is still drawn.
    if (!figure || figure->IsDestroying() || material.color.a <= 0) return;
    // A figure wholly out of view lists none of its parts (a ghost trail may lie elsewhere).
    if (figure->ghost.ghostCount() == 0) {
        Rect pose;
        if (!figure->skeleton().PoseBounds(pose)) return;
        if (!TransformBounds(figure->FigureToWorld(), pose).Overlaps(view.worldRect)) return;
    }
    figure->BuildDrawList(items_);
    if (items_.empty()) return;

    SkeletonPictures& pictures = SkeletonPictures::Get();
    const DrawState state = WorldState(transform().GetPosition().z);
    const Rect unit{0, 0, 1, 1};
    for (const SkeletonDrawItem& item : items_) {
        if (!TransformBounds(item.transform, unit).Overlaps(view.worldRect)) continue;
        list.AddQuad(state, pictures.QuadOf(item, Affine{}, material.color));
    }
}

}  // namespace platform
