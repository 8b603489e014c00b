#pragma once
// ScreenSystem: the engine service behind the canvases. It keeps the enabled canvases (in the
// order they were enabled, which is also the order they draw in), lays every root canvas out
// once per frame after LateUpdate (so the Transforms of screen elements are in step before
// drawing and before the next frame's code reads them), draws a root canvas when the render
// system asks, and finds the topmost raycast target under a screen point.

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Ref.h"
#include "platform/screen/CanvasDrawPass.h"
#include "platform/screen/ScreenRaycaster.h"

namespace platform {

class Canvas;
class DrawList;
class Object;
class RectTransform;
struct RenderView;

class ScreenSystem : public Service {
public:
    explicit ScreenSystem(Engine& engine);
    static ScreenSystem& Get() { return Engine::Current().GetService<ScreenSystem>(); }

    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(Canvas* canvas);
    const std::vector<Ref<Canvas>>& canvases() const { return canvases_; }

    // Lays out every root canvas now.
    void UpdateLayout();
    // Lays out the elements under `element` now (its own rectangle as it is).
    void LayoutSubtree(RectTransform& element) { LayoutChildren(element); }
    void DrawCanvas(Canvas& root, DrawList& list, const RenderView& view);
    // The topmost raycast target under the screen point (layout as it stands), or null.
    Object* Raycast(Vector2 screen);

private:
    void LayoutChildren(RectTransform& parent);

    std::vector<Ref<Canvas>> canvases_;
    CanvasDrawPass drawPass_;
    ScreenRaycaster raycaster_;
};

}  // namespace platform
