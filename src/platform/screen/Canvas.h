#pragma once
// Canvas: the root of a tree of screen elements, scaled to the window from a reference
// resolution (portrait 1080 x 1920 by default) so a layout authored once fits every screen.
//
// Scaling: the canvas unit is `scaleFactor()` screen pixels, blended between matching the
// width (matchWidthOrHeight 0) and the height (1) in log space, so a blend of 0.5 keeps the
// area; the root rectangle is the screen size divided by that factor. In Expand mode the
// factor is the smaller of the two matches, so the whole reference rectangle always shows and
// the screen's extra width or height is added around it.
//
// Render modes:
//   ScreenSpaceOverlay  drawn over the world in screen pixels; the root canvas's Transform
//                       maps canvas units to screen pixels, so an element's world position
//                       is its screen position.
//   ScreenSpaceCamera   drawn in the world in front of `worldCamera` (the main camera when
//                       empty), filling its view; elements' world positions are world units,
//                       so colliders and world-space code line up with them. Without a
//                       camera it is drawn as an overlay.
//
// Sorting: a root canvas draws on its sorting layer and order; a nested canvas with
// `overrideSorting` draws its subtree on its own layer and order (a tutorial lifts one button
// above its dimming layer this way), and presses follow the same order.

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/DrawList.h"
#include "platform/render/DrawSource.h"

namespace platform {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand };

class Canvas : public Cloneable<Canvas>, public DrawSource {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;  // camera mode; empty: the main camera
    // Camera mode: how far in front of the camera the canvas stands (world units).
    float planeDistance = 0;

    bool scaleWithScreenSize = true;  // false: one canvas unit is one screen pixel
    Vector2 referenceResolution{1080, 1920};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;  // 0 match width .. 1 match height

    int sortingLayerID = 0;  // SortingLayers id
    int sortingOrder = 0;
    bool overrideSorting = false;  // nested canvases: use this layer and order

    std::string sortingLayerName() const;
    void SetSortingLayer(std::string_view name);

    RectTransform* rectTransform() const;
    // No enabled canvas above it.
    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // The layer and order its subtree draws with (its own, or inherited from above).
    int EffectiveSortingLayer() const;
    int EffectiveSortingOrder() const;

    // The space this root canvas draws in, and conversions between it and screen pixels.
    DrawSpace space() const;
    Camera* camera() const;  // camera mode only; null when there is none
    bool HasUsableSpace() const;
    Vector3 ScreenToSpace(Vector2 screen) const;
    Vector2 SpaceToScreen(Vector3 point) const;

    // Lays out every canvas now (the layout pass runs every frame before drawing and before
    // pointer events); for code that reads rects it has just changed.
    static void ForceUpdateCanvases();

    // Root canvases: size the root rectangle and place the Transform for the current screen.
    void UpdateRoot();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Submit(DrawList& list, const RenderView& view) override;

private:
    Canvas* ParentCanvas() const;
};

}  // namespace platform
