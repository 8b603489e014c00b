#pragma once
// RectTransform: the rectangle of a screen element, in canvas units, placed inside its
// parent's rectangle by anchors (fractions of the parent), a pivot (fraction of its own
// rectangle), an anchored position and a size delta.
//
// How it stays in step with the object's Transform (so world-space code, colliders and
// tweens of localPosition see the element where it is drawn):
//   - the element's pivot sits at transform().localPosition (x, y), measured from the
//     parent's pivot, in the parent's canvas units; z is left alone;
//   - rotation and scale are the Transform's own localRotation and localScale (tween them
//     directly); layout ignores them, as a pressed button shrinks without moving its row;
//   - anchoredPosition() is localPosition minus the anchor reference point, so a tween that
//     moves localPosition moves the anchored position too, and SetAnchoredPosition moves
//     localPosition at once. When the parent's rectangle changes (a new screen size, a layout
//     group), the next layout pass keeps the anchored position and moves localPosition.
//   - after a change of parent the anchored position is kept (as SetParent(p, false) does).
// The root canvas places its own rectangle (see Canvas). Children of a screen element that
// have no RectTransform are not screen elements: they are neither laid out nor drawn.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/Rect.h"

namespace platform {

class Canvas;
class CanvasGroup;
class Graphic;
class HoleMask;
class LayoutElement;
class LayoutGroup;
class Mask;

class RectTransform final : public Cloneable<RectTransform> {
public:
    enum class Axis { Horizontal, Vertical };

    // The enabled screen components of this object, registered by them while enabled, so the
    // layout, drawing and pointer passes need no component search.
    struct Parts {
        Ref<Canvas> canvas;
        Ref<CanvasGroup> group;
        Ref<Graphic> graphic;
        Ref<Mask> mask;
        Ref<HoleMask> hole;
        Ref<LayoutGroup> layout;
        Ref<LayoutElement> layoutElement;
        Parts() = default;
        Parts(const Parts&) {}  // a copy registers its own parts
        Parts& operator=(const Parts&) { return *this; }
    };

    RectTransform() = default;
    RectTransform(const RectTransform&) = default;

    // The object's RectTransform, added when it has none.
    static RectTransform* Of(Object* object);

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    Vector2 anchoredPosition() const;
    void SetAnchorMin(Vector2 value);
    void SetAnchorMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 value);
    void SetSizeDelta(Vector2 value);
    void SetAnchoredPosition(Vector2 value);
    // Offsets of the lower-left and upper-right corners from their anchors.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);
    // Makes the rectangle `size` long on one axis, whatever the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Fills the parent: anchors (0, 0)-(1, 1), no offsets.
    void Stretch();

    // The rectangle in local units: (0, 0) is the pivot.
    Rect rect() const { return rect_; }
    // Corners in world space (screen pixels under an overlay canvas): lower-left, upper-left,
    // upper-right, lower-right.
    void GetWorldCorners(Vector3 corners[4]) const;

    RectTransform* parentRect() const;
    // The nearest enabled canvas at or above this element, and the outermost one.
    Canvas* canvas() const;
    Canvas* rootCanvas() const;

    // Screen pixels (origin bottom-left) <-> this element. False when the element is on no
    // canvas or the canvas has no usable camera.
    bool ScreenPointToLocal(Vector2 screen, Vector2& local) const;
    bool ContainsScreenPoint(Vector2 screen) const;
    // The screen-pixel box around the element (its bounding box when turned).
    Rect ScreenRect() const;
    // The screen-pixel box around `local` (a rectangle in this element's units). False when
    // the element is on no canvas or the canvas has no usable camera.
    bool ScreenRectOf(const Rect& local, Rect& out) const;
    // Where the pivot is on the screen.
    Vector2 ScreenPosition() const;

    // Recomputes the rectangle and localPosition from the parent's rectangle now. The layout
    // pass does this every frame, top-down; call it to read a rect within the frame.
    void Refresh();
    void Refresh(const Rect& parentRect);
    // The size this element would have inside `parentRect` (used by layout groups).
    Vector2 SizeIn(const Rect& parentRect) const;
    // Placement decided by a layout group against the parent's rectangle (no lookups).
    void SetLayoutPlacement(Vector2 anchor, Vector2 anchoredPosition, Vector2 size,
                            const Rect& parentRect);

    // Extra scale about the pivot applied only when drawing (the subtree too): a look, such as
    // a pressed button, that changes neither the layout nor where presses land.
    float drawScale = 1;

    Parts& parts() { return parts_; }
    const Parts& parts() const { return parts_; }

private:
    friend class Canvas;
    // The root canvas sets its rectangle directly.
    void SetRootRect(Vector2 size);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    Vector2 reference_;  // anchor reference point in the parent at the last refresh
    Rect rect_{-50, -50, 100, 100};
    Parts parts_;
};

}  // namespace platform
