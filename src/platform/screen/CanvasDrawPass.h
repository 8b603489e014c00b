#pragma once
// CanvasDrawPass: adds the items of one root canvas to the frame's draw list, walking its
// tree in hierarchy order (a parent before its children, earlier siblings first, so later
// siblings draw on top). It carries down the sorting layer and order (nested canvases may
// override them), the canvas groups' alpha, and the clip of masks.

#include <cstdint>
#include <vector>

#include "platform/core/Transform.h"
#include "platform/render/DrawList.h"

namespace platform {

class Canvas;
class RectTransform;

class CanvasDrawPass {
public:
    void Draw(Canvas& root, DrawList& list);

private:
    struct State {
        DrawState draw;
        float alpha = 1;
        bool inMask = false;  // a mask is above: `maskRect` and `outside` apply
        Rect maskRect;        // the nearest mask's box in the draw space
        DrawState outside;    // the draw state above the nearest mask (its clip not applied)
    };
    void DrawElement(RectTransform& rt, const Affine& parentWorld, State state);

    DrawList* list_ = nullptr;
    Canvas* root_ = nullptr;
    std::vector<Vertex> vertices_;
    std::vector<uint16_t> indices_;
};

}  // namespace platform
