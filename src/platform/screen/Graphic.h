#pragma once
// Graphic: base of the screen elements that draw (Image, Text). It carries the colour, whether
// presses stop at it (`raycastTarget`), and a state tint that buttons set for their pressed and
// disabled looks, multiplied with `color` and the canvas groups' alpha when drawn. Its
// material adds a colour (multiplied too) and a texture offset (scrolling images).
// A subclass that overrides OnEnable/OnDisable must call Graphic's.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/DrawList.h"
#include "platform/render/Material.h"
#include "platform/render/Rect.h"

namespace platform {

class RectTransform;

// What a graphic needs to add its items to the frame.
struct GraphicDrawContext {
    DrawList& list;
    DrawState state;       // space, sorting layer and order, depth, clip
    Affine toSpace;        // the element's local units -> the draw space
    Rect rect;             // the element's rectangle in local units
    float alpha = 1;       // canvas groups' alpha
    bool hasHole = false;  // a hole mask: nothing is drawn inside `hole`
    Rect hole;             // in the draw space
    // Scratch storage for meshes, kept between frames.
    std::vector<Vertex>& vertices;
    std::vector<uint16_t>& indices;
};

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    Material material;

    Color stateTint() const { return stateTint_; }
    void SetStateTint(Color tint) { stateTint_ = tint; }
    // color x material colour x state tint x alpha.
    Color FinalColor(float alpha) const;

    RectTransform* rectTransform() const;
    virtual void Draw(GraphicDrawContext& context) = 0;
    // The size the content asks for in layout groups (canvas units); 0 for no preference.
    virtual Vector2 PreferredSize() const { return {}; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;

private:
    Color stateTint_ = Color::White();
};

}  // namespace platform
