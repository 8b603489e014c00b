/*
 * Keeps the list of canvases and passes it to layout and raycasting; drawing goes to the draw
 * pass. Layout runs in LateUpdate and whenever a caller needs current rectangles, as Raycast does
 * not refresh them itself.
 */
#include "platform/screen/ScreenSystem.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/screen/Canvas.h"
#include "platform/screen/LayoutGroup.h"
#include "platform/screen/RectTransform.h"

namespace platform {

ScreenSystem::ScreenSystem(Engine& engine) {
    engine.AddStep(Phase::LateUpdate, [this] { UpdateLayout(); });
}

void ScreenSystem::AddCanvas(Canvas* canvas) {
    // Adding a listed canvas again keeps its place in the order.
    if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end())
        canvases_.emplace_back(canvas);
}

void ScreenSystem::RemoveCanvas(Canvas* canvas) {
    // Also sweeps out references whose canvas is gone.
    std::erase_if(canvases_, [canvas](const Ref<Canvas>& c) { return !c || c == canvas; });
}

void ScreenSystem::UpdateLayout() {
    for (size_t i = 0; i < canvases_.size(); ++i) {
        Canvas* canvas = canvases_[i].Get();
        if (!canvas || !canvas->isRootCanvas()) continue;
        RectTransform* rt = canvas->rectTransform();
        if (!rt) continue;
        canvas->UpdateRoot();
        LayoutChildren(*rt);
    }
}

void ScreenSystem::LayoutChildren(RectTransform& parent) {
    // Runs before the children are refreshed, so they pick up what the group set.
    if (LayoutGroup* group = parent.parts().layout.Get()) group->SetLayout(parent);
    const Rect parentRect = parent.rect();
    for (Transform* t : parent.transform().children()) {
        Object* o = t->gameObject();
        if (!o->activeInHierarchy()) continue;
        RectTransform* rt = o->GetComponent<RectTransform>();
        if (!rt) continue;
        // Parents go before children, because each child's rectangle is worked out from its
        // parent's finished one.
        rt->Refresh(parentRect);
        LayoutChildren(*rt);
    }
}

void ScreenSystem::DrawCanvas(Canvas& root, DrawList& list, const RenderView&) {
    drawPass_.Draw(root, list);
}

Object* ScreenSystem::Raycast(Vector2 screen) {
    return raycaster_.Raycast(canvases_, screen);
}

}  // namespace platform
