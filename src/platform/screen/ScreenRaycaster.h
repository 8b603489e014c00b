#pragma once
// ScreenRaycaster: finds the element a press at a screen point goes to: of the enabled
// graphics with `raycastTarget` that contain the point, the one drawn last (the same order as
// drawing: overlay canvases above camera canvases, then sorting layer, order, depth, and
// hierarchy order, later siblings on top). Canvas groups with blocksRaycasts off let the
// point through; masks stop it from reaching their children outside the mask; a hole mask
// lets it through inside the hole.

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/render/Rect.h"

namespace platform {

class Canvas;
class Object;
class RectTransform;

class ScreenRaycaster {
public:
    Object* Raycast(const std::vector<Ref<Canvas>>& canvases, Vector2 screen);

private:
    struct Key {
        int space = -1, layer = 0, order = 0;
        float nearness = 0;  // minus the depth: nearer is on top
        uint32_t sequence = 0;
        bool operator<(const Key& o) const;
    };
    struct State {
        int layer = 0, order = 0;
        bool blocks = true;
        bool clippedOut = false;  // outside a mask above
        bool inMask = false;      // a mask is above
        bool insideNearestMask = false;
        bool clippedOutAbove = false;  // outside a mask above the nearest one
    };
    void Visit(RectTransform& rt, const Affine& parentWorld, State state);

    Canvas* root_ = nullptr;
    Vector2 screen_;
    Vector3 point_;  // the point in the root canvas's space
    int spaceRank_ = 0;
    float nearness_ = 0;
    uint32_t sequence_ = 0;
    Key best_;
    Object* bestObject_ = nullptr;
};

}  // namespace platform
