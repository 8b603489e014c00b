#include "platform/skeleton/SkeletonGraphic.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/render/DrawList.h"
#include "platform/screen/RectTransform.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonPictures.h"

namespace platform {

// A copy keeps the authored settings; it finds its own figure and builds its own list.
SkeletonGraphic::SkeletonGraphic(const SkeletonGraphic& other)
    : Cloneable(other), sizing(other.sizing), unitsPerFigureUnit(other.unitsPerFigureUnit) {}

Rect SkeletonGraphic::SetupBounds() const {
    SkeletonAnimation* figure = animation();
    if (!figure) return {};
    const std::shared_ptr<const SkeletonData>& data = figure->skeleton().sharedData();
    if (data == boundsOf_) return bounds_;
    boundsOf_ = data;
    bounds_ = {};
    Skeleton setup(data);
    std::vector<SkeletonDrawItem> parts;
    setup.AppendDrawList(Affine{}, Color::White(), false, parts);
    bool first = true;
    for (const SkeletonDrawItem& part : parts) {
        Rect box = TransformBounds(part.transform, {0, 0, 1, 1});
        bounds_ = first ? box
                        : Rect::MinMax(std::min(bounds_.xMin(), box.xMin()),
                                       std::min(bounds_.yMin(), box.yMin()),
                                       std::max(bounds_.xMax(), box.xMax()),
                                       std::max(bounds_.yMax(), box.yMax()));
        first = false;
    }
    return bounds_;
}

Affine SkeletonGraphic::PlacementIn(const Rect& rect) const {
    Affine place;
    if (sizing == Sizing::Fixed) {
        place.a = place.d = unitsPerFigureUnit;
        return place;
    }
    Rect b = SetupBounds();
    if (b.width <= 0 || b.height <= 0 || rect.width <= 0 || rect.height <= 0) {
        place.a = place.d = 0;  // nothing to fit, or nowhere to fit it
        return place;
    }
    float scale = std::min(rect.width / b.width, rect.height / b.height);
    // The pivot, as a fraction of the rectangle, decides where the fitted box sits.
    Vector2 pivot{-rect.x / rect.width, -rect.y / rect.height};
    float x = rect.x + (rect.width - b.width * scale) * pivot.x;
    float y = rect.y + (rect.height - b.height * scale) * pivot.y;
    place.a = place.d = scale;
    place.tx = x - b.x * scale;
    place.ty = y - b.y * scale;
    return place;
}

Vector2 SkeletonGraphic::PreferredSize() const {
    if (sizing != Sizing::Fixed) return {};
    return SetupBounds().size() * unitsPerFigureUnit;
}

// The figure is placed before its first frame is animated, so its first ghost pose is too.
void SkeletonGraphic::OnEnable() {
    Graphic::OnEnable();
    if (SkeletonAnimation* figure = animation())
        if (RectTransform* rt = rectTransform()) figure->SetPlacement(PlacementIn(rt->rect()));
}

void SkeletonGraphic::Draw(GraphicDrawContext& ctx) {
    SkeletonAnimation* figure = animation();
    if (!figure || figure->IsDestroying()) return;
    Color tint = FinalColor(ctx.alpha);
    if (tint.a <= 0) return;
    Affine place = PlacementIn(ctx.rect);
    // The animator records ghost poses through the placement too, so they trail in this space.
    figure->SetPlacement(place);
    figure->BuildDrawList(ctx.toSpace * place, items_);

    SkeletonPictures& pictures = SkeletonPictures::Get();
    for (const SkeletonDrawItem& item : items_) {
        QuadDesc quad = pictures.QuadOf(item, Affine{}, tint);
        if (ctx.hasHole)
            ctx.list.AddQuadWithHole(ctx.state, quad, ctx.hole);
        else
            ctx.list.AddQuad(ctx.state, quad);
    }
}

}  // namespace platform
