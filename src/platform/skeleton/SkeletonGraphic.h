#pragma once
// SkeletonGraphic: draws the figure of the SkeletonAnimation on the same object as a screen
// element inside a canvas (the home hero, offer and result screens, a skin preview). It is
// laid out by its RectTransform, drawn in hierarchy order with the canvas's sorting, clipped by
// masks above it, and tinted by its colour and the canvas groups' alpha. The ghost trail is
// drawn behind the figure.
//
// Sizing:
//   Fixed  the figure's origin sits at the element's pivot, `unitsPerFigureUnit` canvas
//          units to one figure unit (a pivot at the bottom centre stands the figure on the
//          rectangle's bottom edge);
//   Fit    the figure's set-up pose (default skin) is scaled to fit inside the rectangle,
//          keeping its shape, and placed in it by the pivot, as an image keeping its aspect.

#include <memory>
#include <vector>

#include "platform/core/ChildRef.h"
#include "platform/render/Rect.h"
#include "platform/screen/Graphic.h"
#include "platform/skeleton/SkeletonDrawItem.h"

namespace platform {

class SkeletonAnimation;
class SkeletonData;

class SkeletonGraphic : public Cloneable<SkeletonGraphic, Graphic> {
public:
    enum class Sizing { Fixed, Fit };

    Sizing sizing = Sizing::Fixed;
    float unitsPerFigureUnit = 100;  // Fixed sizing

    SkeletonGraphic() = default;
    SkeletonGraphic(const SkeletonGraphic& other);

    SkeletonAnimation* animation() const { return figure_.Get(this); }
    // Figure space -> the element's local units for a rectangle.
    Affine PlacementIn(const Rect& rect) const;
    // Fixed sizing: the set-up pose's size in canvas units; Fit: no preference.
    Vector2 PreferredSize() const override;
    void Draw(GraphicDrawContext& context) override;
    void OnEnable() override;

private:
    // The box around the set-up pose in figure units; empty for an empty figure.
    Rect SetupBounds() const;

    ChildRef<SkeletonAnimation> figure_{""};
    std::vector<SkeletonDrawItem> items_;  // kept between frames
    mutable std::shared_ptr<const SkeletonData> boundsOf_;
    mutable Rect bounds_;
};

}  // namespace platform
