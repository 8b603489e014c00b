#pragma once
// DrawSource: anything that adds items to the frame's draw list (world renderers, canvases,
// skeletons). Register with RenderSystem::Get().AddSource(this) while enabled (OnEnable) and
// remove it with RemoveSource(this) when disabled (OnDisable); see DrawList.h for the items.
// Sources submit in registration order every frame, during the Render phase.

#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "platform/render/Rect.h"

namespace platform {

class DrawList;

// What the frame is drawn onto: the screen in pixels and the main camera's view of the world.
struct RenderView {
    Vector2 screenSize;       // drawable pixels
    bool hasCamera = false;   // false: world-space items are not drawn
    Affine worldToScreen;     // world units -> screen pixels (origin bottom-left, y up)
    float pixelsPerUnit = 1;  // screen pixels per world unit
    Rect worldRect;           // visible part of the world, for culling
    Color background = Color::Black();
    bool operator==(const RenderView&) const = default;
};

class RenderSystem;

class DrawSource {
public:
    DrawSource() = default;
    // A copy (a cloned component) is a new source: it is not registered.
    DrawSource(const DrawSource&) {}
    DrawSource& operator=(const DrawSource&) { return *this; }
    // A source destroyed while still registered takes itself off the list.
    virtual ~DrawSource();
    virtual void Submit(DrawList& list, const RenderView& view) = 0;

private:
    friend class RenderSystem;
    RenderSystem* registeredWith_ = nullptr;
    int drawSlot_ = -1;  // place in the render system's list while registered
};

}  // namespace platform
