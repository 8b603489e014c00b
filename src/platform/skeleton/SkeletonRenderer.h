#pragma once
// SkeletonRenderer: draws the figure of the SkeletonAnimation on the same object in the world,
// one textured quad per visible part, on the renderer's sorting layer and order at the
// object's depth. The ghost trail comes first, so it lies behind the figure. The material's
// colour tints every part (after skeleton x slot x attachment).
//
// It draws the pose as it stands in the Render phase: the animator has posed the figure in
// the animation phase (after tweens), and a ragdoll has moved its bones in LateUpdate.

#include <vector>

#include "platform/core/ChildRef.h"
#include "platform/render/Renderer.h"
#include "platform/skeleton/SkeletonDrawItem.h"

namespace platform {

class SkeletonAnimation;

class SkeletonRenderer : public Cloneable<SkeletonRenderer, Renderer> {
public:
    SkeletonRenderer() = default;
    SkeletonRenderer(const SkeletonRenderer& other);

    SkeletonAnimation* animation() const { return figure_.Get(this); }

    void Submit(DrawList& list, const RenderView& view) override;

private:
    ChildRef<SkeletonAnimation> figure_{""};
    std::vector<SkeletonDrawItem> items_;  // kept between frames
};

}  // namespace platform
