/*
 * Sizes and places a tree of screen elements for the current safe area and passes it on for
 * drawing. OnEnable links the canvas to its RectTransform and registers it with the layout and
 * render systems; OnDisable undoes this. UpdateRoot turns the scale factor into a root rectangle
 * and a Transform, and Submit draws from the root only. Scale and inherited sorting climb through
 * ParentCanvas, while camera() decides whether conversions work in pixels or world units.
 */
#include "platform/screen/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/render/SortingLayers.h"
#include "platform/screen/RectTransform.h"
#include "platform/screen/ScreenInput.h"
#include "platform/screen/ScreenSystem.h"

namespace platform {

std::string Canvas::sortingLayerName() const {
    return SortingLayers::NameOf(sortingLayerID);
}

void Canvas::SetSortingLayer(std::string_view name) {
    sortingLayerID = SortingLayers::IdOf(name);
}

RectTransform* Canvas::rectTransform() const {
    return GetComponent<RectTransform>();
}

// The lookup starts at the parent because OnEnable registers this canvas on its own RectTransform.
// A direct parent without a RectTransform ends the search, which makes this canvas a root.
Canvas* Canvas::ParentCanvas() const {
    Transform* parent = transform().parent();
    if (!parent) return nullptr;
    auto* rt = parent->gameObject()->GetComponent<RectTransform>();
    return rt ? rt->canvas() : nullptr;
}

bool Canvas::isRootCanvas() const {
    return ParentCanvas() == nullptr;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    while (Canvas* up = root->ParentCanvas())
        root = up;
    return root;
}

float Canvas::scaleFactor() const {
    if (Canvas* parent = ParentCanvas()) return parent->scaleFactor();
    if (!scaleWithScreenSize) return 1;
    // Laid out to fit the safe area: every screen keeps its controls out of a notch.
    const Rect safe = Screen::safeArea();
    float w = safe.width, h = safe.height;
    // log2 of zero or a negative ratio has no finite result, so an empty safe area or reference
    // falls back to 1.
    if (w <= 0 || h <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    // Blend in log space: a half-way match keeps the canvas area whatever the aspect.
    float logWidth = std::log2(w / referenceResolution.x);
    float logHeight = std::log2(h / referenceResolution.y);
    // A safe area twice the reference width and half its height gives logs 1 and -1: Expand
    // returns 0.5, a match of 0.5 returns 1.
    if (screenMatchMode == ScreenMatchMode::Expand) return std::exp2(std::min(logWidth, logHeight));
    float blend = Mathf::Lerp(logWidth, logHeight, Mathf::Clamp01(matchWidthOrHeight));
    return std::exp2(blend);
}

int Canvas::EffectiveSortingLayer() const {
    if (overrideSorting || isRootCanvas()) return sortingLayerID;
    Canvas* parent = ParentCanvas();
    return parent ? parent->EffectiveSortingLayer() : sortingLayerID;
}

int Canvas::EffectiveSortingOrder() const {
    if (overrideSorting || isRootCanvas()) return sortingOrder;
    Canvas* parent = ParentCanvas();
    return parent ? parent->EffectiveSortingOrder() : sortingOrder;
}

Camera* Canvas::camera() const {
    if (renderMode != RenderMode::ScreenSpaceCamera) return nullptr;
    // A disabled or inactive worldCamera is passed over for the main one; if that is null too, the
    // canvas counts as an overlay.
    if (Camera* c = worldCamera.Get(); c && c->isActiveAndEnabled()) return c;
    return Camera::main();
}

DrawSpace Canvas::space() const {
    return camera() ? DrawSpace::World : DrawSpace::Screen;
}

bool Canvas::HasUsableSpace() const {
    Camera* cam = camera();
    return !cam || cam->pixelsPerUnit() > 0;
}

Vector3 Canvas::ScreenToSpace(Vector2 screen) const {
    Camera* cam = camera();
    if (!cam) return {screen.x, screen.y, 0};
    return cam->ScreenToWorld({screen.x, screen.y, planeDistance});
}

Vector2 Canvas::SpaceToScreen(Vector3 point) const {
    Camera* cam = camera();
    if (!cam) return {point.x, point.y};
    Vector3 s = cam->WorldToScreen(point);
    return {s.x, s.y};
}

void Canvas::ForceUpdateCanvases() {
    ScreenSystem::Get().UpdateLayout();
}

void Canvas::UpdateRoot() {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const Rect safe = Screen::safeArea();
    float scale = scaleFactor();
    if (scale <= 0) scale = 1;
    rt->SetRootRect({safe.width / scale, safe.height / scale});

    const Vector2 middle = safe.center();
    Vector3 position{middle.x, middle.y, 0};
    float rotation = 0;
    float worldScale = scale;
    if (Camera* cam = camera(); cam && cam->pixelsPerUnit() > 0) {
        position = cam->ScreenToWorld({middle.x, middle.y, planeDistance});
        rotation = cam->transform().GetRotation();
        // With scale 2 and 100 pixels per world unit, one canvas unit becomes 0.02 world units.
        worldScale = scale / cam->pixelsPerUnit();
    }
    Transform& t = transform();
    t.SetPosition(position);
    t.SetRotation(rotation);
    // The parents' scale multiplies localScale, so it is divided out first to end up at
    // worldScale; a zero parent axis is left undivided.
    Vector3 parentScale = t.parent() ? t.parent()->GetLossyScale() : Vector3::One();
    auto divide = [](float a, float b) { return b == 0 ? a : a / b; };
    t.localScale = {divide(worldScale, parentScale.x), divide(worldScale, parentScale.y),
                    t.localScale.z};
}

void Canvas::Awake() {
    RectTransform::Of(gameObject());
}

void Canvas::OnEnable() {
    RectTransform::Of(gameObject())->parts().canvas = this;
    ScreenSystem::Get().AddCanvas(this);
    RenderSystem::Get().AddSource(this);
    ScreenInput::Get();  // presses reach the canvas from now on
}

void Canvas::OnDisable() {
    // Cleared only while it still points here, so a link since taken by another canvas survives.
    if (auto* rt = rectTransform(); rt && rt->parts().canvas == this) rt->parts().canvas.Reset();
    ScreenSystem::Get().RemoveCanvas(this);
    RenderSystem::Get().RemoveSource(this);
}

void Canvas::Submit(DrawList& list, const RenderView& view) {
    // Nested canvases register as sources too, but their elements are drawn in the root's walk, so
    // they submit nothing themselves.
    if (isRootCanvas()) ScreenSystem::Get().DrawCanvas(*this, list, view);
}

}  // namespace platform
