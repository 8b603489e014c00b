/*
 * Turns anchors, pivot and size delta into a local rectangle, and keeps the Transform's
 * localPosition in step with it. Setters store their value and call Refresh, which finds a new
 * reference point from the parent's rectangle and shifts localPosition by the same amount. The
 * anchored position is not stored: it is localPosition minus reference_, so the two have to change
 * together. Refresh reads the parent's rectangle as it stands, so parents must be refreshed before
 * their children. The screen queries go through the outermost canvas and the Transform's world
 * matrix.
 */
#include "platform/screen/RectTransform.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/screen/Canvas.h"

namespace platform {

namespace {

Vector2 Mul(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}

}  // namespace

RectTransform* RectTransform::Of(Object* object) {
    if (!object) return nullptr;
    if (auto* rt = object->GetComponent<RectTransform>()) return rt;
    return object->AddComponent<RectTransform>();
}

Vector2 RectTransform::anchoredPosition() const {
    const Vector3& p = transform().localPosition;
    return {p.x - reference_.x, p.y - reference_.y};
}

void RectTransform::SetAnchorMin(Vector2 value) {
    anchorMin_ = value;
    Refresh();
}

void RectTransform::SetAnchorMax(Vector2 value) {
    anchorMax_ = value;
    Refresh();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    Refresh();
}

void RectTransform::SetPivot(Vector2 value) {
    pivot_ = value;
    Refresh();
}

void RectTransform::SetSizeDelta(Vector2 value) {
    sizeDelta_ = value;
    Refresh();
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    // The reference point first, so the new position is measured from where the anchors are.
    Refresh();
    Vector3& p = transform().localPosition;
    p.x = reference_.x + value.x;
    p.y = reference_.y + value.y;
}

// The pivot splits the size delta between the two offsets. With an anchored position of (10, 0), a
// size delta of (100, 40) and a centred pivot, offsetMin is (-40, -20) and offsetMax is (60, 20).
Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Mul(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Mul(sizeDelta_, Vector2{1, 1} - pivot_);
}

// Moves the lower-left corner and leaves offsetMax where it was. With a centred pivot, raising the
// offset by 10 takes 10 off the size and moves the position by 5, which cancel out at the far
// corner. The change must be read before sizeDelta_ is altered, as offsetMin() depends on it.
void RectTransform::SetOffsetMin(Vector2 value) {
    Vector2 change = value - offsetMin();
    Vector2 position = anchoredPosition() + Mul(change, Vector2{1, 1} - pivot_);
    sizeDelta_ -= change;
    SetAnchoredPosition(position);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    Vector2 change = value - offsetMax();
    Vector2 position = anchoredPosition() + Mul(change, pivot_);
    sizeDelta_ += change;
    SetAnchoredPosition(position);
}

// Solves Refresh's size formula for the delta. In a parent 400 wide with anchors from 0 to 1, a
// size of 300 needs a delta of -100. Without a parent rectangle the delta is the size itself.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    RectTransform* parent = parentRect();
    Vector2 parentSize = parent ? parent->rect().size() : Vector2{};
    if (axis == Axis::Horizontal)
        sizeDelta_.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
    else
        sizeDelta_.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
    Refresh();
}

void RectTransform::Stretch() {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {0, 0};
    // Also refreshes, so the three fields above take effect in one recomputation.
    SetAnchoredPosition({0, 0});
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    Affine world = transform().LocalToWorld();
    corners[0] = world.Apply(Vector3{rect_.xMin(), rect_.yMin(), 0});
    corners[1] = world.Apply(Vector3{rect_.xMin(), rect_.yMax(), 0});
    corners[2] = world.Apply(Vector3{rect_.xMax(), rect_.yMax(), 0});
    corners[3] = world.Apply(Vector3{rect_.xMax(), rect_.yMin(), 0});
}

// Looks at the direct parent only. An object without a RectTransform in between therefore ends the
// upward walks in canvas() and rootCanvas().
RectTransform* RectTransform::parentRect() const {
    Transform* parent = transform().parent();
    return parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const {
    for (const RectTransform* rt = this; rt; rt = rt->parentRect())
        if (Canvas* c = rt->parts_.canvas.Get()) return c;
    return nullptr;
}

Canvas* RectTransform::rootCanvas() const {
    Canvas* found = nullptr;
    for (const RectTransform* rt = this; rt; rt = rt->parentRect())
        if (Canvas* c = rt->parts_.canvas.Get()) found = c;
    return found;
}

bool RectTransform::ScreenPointToLocal(Vector2 screen, Vector2& local) const {
    Canvas* root = rootCanvas();
    if (!root || !root->HasUsableSpace()) return false;
    Vector3 world = root->ScreenToSpace(screen);
    Vector3 p = transform().InverseTransformPoint({world.x, world.y, 0});
    local = {p.x, p.y};
    return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
    Vector2 local;
    return ScreenPointToLocal(screen, local) && rect_.Contains(local);
}

Rect RectTransform::ScreenRect() const {
    Rect out;
    return ScreenRectOf(rect_, out) ? out : Rect{};
}

bool RectTransform::ScreenRectOf(const Rect& local, Rect& out) const {
    Canvas* root = rootCanvas();
    if (!root || !root->HasUsableSpace()) return false;
    Affine world = transform().LocalToWorld();
    const Vector2 corners[4] = {
        local.min(), {local.xMin(), local.yMax()}, local.max(), {local.xMax(), local.yMin()}};
    // The box starts inside out, so the first corner replaces both limits. All four corners are
    // needed because rotation can make any of them the extreme one.
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (Vector2 c : corners) {
        Vector2 s = root->SpaceToScreen(world.Apply(Vector3{c}));
        lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
        hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
    }
    out = Rect::MinMax(lo.x, lo.y, hi.x, hi.y);
    return true;
}

Vector2 RectTransform::ScreenPosition() const {
    Canvas* root = rootCanvas();
    if (!root || !root->HasUsableSpace()) return {};
    return root->SpaceToScreen(transform().GetPosition());
}

void RectTransform::Refresh() {
    RectTransform* parent = parentRect();
    // With no parent rectangle the anchors collapse to (0, 0), and the size is sizeDelta_ alone.
    Refresh(parent ? parent->rect_ : Rect{});
}

// Gives the size Refresh would arrive at, without changing any state.
Vector2 RectTransform::SizeIn(const Rect& parentRect) const {
    return Mul(parentRect.size(), anchorMax_ - anchorMin_) + sizeDelta_;
}

void RectTransform::Refresh(const Rect& parentRect) {
    // A root canvas places itself.
    if (Canvas* c = parts_.canvas.Get(); c && c->isRootCanvas()) return;
    // The parent's rectangle is measured from its own pivot, as localPosition is. For a 400 by 200
    // parent with a centred pivot, anchors (0, 1)-(1, 1) give lo (-200, 100) and hi (200, 100). A
    // size delta of (0, 50) then makes the size (400, 50), and a pivot of (0.5, 1) puts the
    // reference at (0, 100).
    Vector2 lo = parentRect.min() + Mul(parentRect.size(), anchorMin_);
    Vector2 hi = parentRect.min() + Mul(parentRect.size(), anchorMax_);
    Vector2 size = (hi - lo) + sizeDelta_;
    Vector2 reference = lo + Mul(hi - lo, pivot_);
    if (!(reference == reference_)) {
        // Keep the anchored position: move localPosition with the reference point.
        Vector3& p = transform().localPosition;
        p.x += reference.x - reference_.x;
        p.y += reference.y - reference_.y;
        reference_ = reference;
    }
    // Set even when the reference point is unchanged, since the size can change alone.
    rect_ = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::SetLayoutPlacement(Vector2 anchor, Vector2 anchoredPosition, Vector2 size,
                                       const Rect& parentRect) {
    anchorMin_ = anchor;
    anchorMax_ = anchor;
    sizeDelta_ = size;
    // Both anchors are one point, so the size comes out as given whatever the parent's size. This
    // must run before the position is written, because it updates reference_.
    Refresh(parentRect);
    Vector3& p = transform().localPosition;
    p.x = reference_.x + anchoredPosition.x;
    p.y = reference_.y + anchoredPosition.y;
}

void RectTransform::SetRootRect(Vector2 size) {
    pivot_ = {0.5f, 0.5f};
    sizeDelta_ = size;
    // With a zero reference the anchored position equals localPosition.
    reference_ = {};
    rect_ = {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
}

}  // namespace platform
