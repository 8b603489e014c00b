/*
 * Walks a root canvas's tree and lets each visible graphic add its items to the draw list. Draw
 * builds the starting state and DrawElement recurses, combining transforms, sorting, alpha and
 * clipping on the way down. State is passed by value, so changes made for one subtree do not leak
 * into its siblings. The list_ and root_ pointers are set only while Draw runs.
 */
#include "platform/screen/CanvasDrawPass.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/screen/Canvas.h"
#include "platform/screen/CanvasGroup.h"
#include "platform/screen/Graphic.h"
#include "platform/screen/HoleMask.h"
#include "platform/screen/Mask.h"
#include "platform/screen/RectTransform.h"

namespace platform {

namespace {

// A screen-pixel rectangle in the canvas's draw space.
Rect ScreenRectToSpace(const Canvas& root, const Rect& screen) {
    if (root.space() == DrawSpace::Screen) return screen;
    // After conversion either corner may hold the smaller coordinate on an axis, so minimum and
    // maximum are sorted out again below.
    Vector3 a = root.ScreenToSpace(screen.min());
    Vector3 b = root.ScreenToSpace(screen.max());
    return Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                        std::max(a.y, b.y));
}

}  // namespace

void CanvasDrawPass::Draw(Canvas& root, DrawList& list) {
    RectTransform* rt = root.rectTransform();
    if (!rt || !root.HasUsableSpace()) return;
    list_ = &list;
    root_ = &root;
    State state;
    state.draw.space = root.space();
    state.draw.sortingLayer = root.sortingLayerID;
    state.draw.sortingOrder = root.sortingOrder;
    state.draw.depth = state.draw.space == DrawSpace::World ? root.transform().GetPosition().z : 0;
    Transform* parent = root.transform().parent();
    DrawElement(*rt, parent ? parent->LocalToWorld() : Affine{}, state);
    list_ = nullptr;
    root_ = nullptr;
}

void CanvasDrawPass::DrawElement(RectTransform& rt, const Affine& parentWorld, State state) {
    const Transform& t = rt.transform();
    Vector3 scale = t.localScale;
    if (rt.drawScale != 1) scale = {scale.x * rt.drawScale, scale.y * rt.drawScale, scale.z};
    // drawScale goes into the matrix that children inherit, so the whole subtree shrinks while
    // localScale stays unchanged.
    Affine world = parentWorld * Affine::TRS(t.localPosition, t.localRotation, scale);
    RectTransform::Parts& parts = rt.parts();

    // The root is excluded because Draw has already applied its sorting. A nested canvas without
    // overrideSorting keeps what it inherited.
    if (Canvas* nested = parts.canvas.Get(); nested && nested != root_ && nested->overrideSorting) {
        state.draw.sortingLayer = nested->sortingLayerID;
        state.draw.sortingOrder = nested->sortingOrder;
    }
    // Applied before the graphic is drawn, so it covers the group's own element. Under an alpha of
    // 0.5, a group of 0.4 gives 0.2, or 0.4 if it ignores its parents.
    if (CanvasGroup* group = parts.group.Get())
        state.alpha = group->ignoreParentGroups ? group->alpha : state.alpha * group->alpha;

    Mask* mask = parts.mask.Get();
    Graphic* graphic = parts.graphic.Get();
    if (graphic && !graphic->IsDestroying() && !(mask && !mask->showMaskGraphic)) {
        GraphicDrawContext ctx{*list_, state.draw, world,     rt.rect(), state.alpha,
                               false,  {},         vertices_, indices_};
        if (HoleMask* hole = parts.hole.Get()) {
            Rect screenHole;
            // In this mode a target without a screen rectangle leaves the graphic drawn whole.
            // Only ctx changes in either mode, so children keep the normal clip.
            if (hole->hole) {
                if (hole->TargetScreenRect(screenHole)) {
                    ctx.hasHole = true;
                    ctx.hole = ScreenRectToSpace(*root_, screenHole);
                }
            } else if (state.inMask) {
                // The classic cut-out: drawn outside the mask above instead of inside it.
                ctx.state = state.outside;
                ctx.hasHole = true;
                ctx.hole = state.maskRect;
            }
        }
        graphic->Draw(ctx);
    }

    if (mask) {
        Rect box = TransformBounds(world, rt.rect());
        // Saved before the clip is narrowed, and after this element's own graphic is drawn, so a
        // mask does not clip itself. With an outer mask over x 0 to 100 and this one over 50 to
        // 150, children are clipped to 50 to 100, while a cut-out below draws in 0 to 50.
        state.outside = state.draw;
        state.maskRect = box;
        state.inMask = true;
        state.draw.clip = state.draw.clipped ? state.draw.clip.Intersect(box) : box;
        state.draw.clipped = true;
    }

    for (Transform* child : t.children()) {
        Object* o = child->gameObject();
        if (!o->activeInHierarchy() || o->IsDestroying()) continue;
        // A child without a RectTransform is skipped together with everything under it.
        if (RectTransform* childRect = o->GetComponent<RectTransform>())
            DrawElement(*childRect, world, state);
    }
}

}  // namespace platform
