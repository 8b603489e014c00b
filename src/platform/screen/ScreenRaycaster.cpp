/*
 * Finds the topmost raycast target by walking each root canvas's tree and keeping the hit with the
 * greatest sort key. Raycast sets up the per-canvas members (root_, point_, spaceRank_,
 * nearness_), and Visit recurses with a State passed by value, so sorting, group and mask changes
 * reach an element's descendants but not its siblings.
 */
#include "platform/screen/ScreenRaycaster.h"

#include <tuple>

#include "platform/core/Object.h"
#include "platform/screen/Canvas.h"
#include "platform/screen/CanvasGroup.h"
#include "platform/screen/Graphic.h"
#include "platform/screen/HoleMask.h"
#include "platform/screen/Mask.h"
#include "platform/screen/RectTransform.h"

namespace platform {

// Earlier fields decide first: an overlay element with order 0 beats a world-space one with order
// 5.
bool ScreenRaycaster::Key::operator<(const Key& o) const {
    return std::tie(space, layer, order, nearness, sequence) <
           std::tie(o.space, o.layer, o.order, o.nearness, o.sequence);
}

Object* ScreenRaycaster::Raycast(const std::vector<Ref<Canvas>>& canvases, Vector2 screen) {
    best_ = {};
    bestObject_ = nullptr;
    // Counts on across all canvases, so when the rest of the key ties, the element visited later
    // wins.
    sequence_ = 0;
    screen_ = screen;
    for (size_t i = 0; i < canvases.size(); ++i) {
        Canvas* canvas = canvases[i].Get();
        if (!canvas || !canvas->isRootCanvas() || !canvas->HasUsableSpace()) continue;
        RectTransform* rt = canvas->rectTransform();
        if (!rt) continue;
        root_ = canvas;
        point_ = canvas->ScreenToSpace(screen);
        bool world = canvas->space() == DrawSpace::World;
        spaceRank_ = world ? 0 : 1;
        // Depth 2 gives -2 and depth 5 gives -5, so the nearer canvas compares greater.
        nearness_ = world ? -canvas->transform().GetPosition().z : 0;
        State state;
        state.layer = canvas->sortingLayerID;
        state.order = canvas->sortingOrder;
        Transform* parent = canvas->transform().parent();
        Visit(*rt, parent ? parent->LocalToWorld() : Affine{}, state);
    }
    root_ = nullptr;
    return bestObject_;
}

void ScreenRaycaster::Visit(RectTransform& rt, const Affine& parentWorld, State state) {
    const Transform& t = rt.transform();
    Affine world = parentWorld * Affine::TRS(t.localPosition, t.localRotation, t.localScale);
    Vector3 local = world.Inverse().Apply(Vector3{point_.x, point_.y, 0});
    // Being outside does not end the visit, since children may reach beyond their parent's
    // rectangle.
    bool inside = rt.rect().Contains({local.x, local.y});
    RectTransform::Parts& parts = rt.parts();
    ++sequence_;

    if (Canvas* nested = parts.canvas.Get(); nested && nested != root_ && nested->overrideSorting) {
        state.layer = nested->sortingLayerID;
        state.order = nested->sortingOrder;
    }
    // Under a blocking-off parent group, a group with blocksRaycasts on still lets the point
    // through unless it ignores parent groups.
    if (CanvasGroup* group = parts.group.Get())
        state.blocks = group->ignoreParentGroups ? group->blocksRaycasts
                                                 : state.blocks && group->blocksRaycasts;

    Graphic* graphic = parts.graphic.Get();
    if (graphic && graphic->raycastTarget && state.blocks && inside && !graphic->IsDestroying()) {
        bool hit = !state.clippedOut;
        if (HoleMask* hole = parts.hole.Get()) {
            Rect holeRect;
            if (hole->hole) {
                if (hole->TargetScreenRect(holeRect) && holeRect.Contains(screen_)) hit = false;
            } else if (state.inMask) {
                // Drawn outside the mask above: hit there, and let presses through inside it.
                hit = !state.clippedOutAbove && !state.insideNearestMask;
            }
        }
        Key key{spaceRank_, state.layer, state.order, nearness_, sequence_};
        if (hit && (!bestObject_ || best_ < key)) {
            best_ = key;
            bestObject_ = rt.gameObject();
        }
    }

    // Applied after the element's own graphic was tested, so a mask clips its children and not
    // itself. clippedOutAbove must be saved first: for a point inside an outer mask but outside
    // this one, it stays false while clippedOut becomes true.
    if (parts.mask.Get()) {
        state.clippedOutAbove = state.clippedOut;
        state.insideNearestMask = inside;
        state.inMask = true;
        state.clippedOut = state.clippedOut || !inside;
    }

    for (Transform* child : t.children()) {
        Object* o = child->gameObject();
        // Skipping a child skips its whole subtree, as does a child without a RectTransform.
        if (!o->activeInHierarchy() || o->IsDestroying()) continue;
        if (RectTransform* childRect = o->GetComponent<RectTransform>())
            Visit(*childRect, world, state);
    }
}

}  // namespace platform
