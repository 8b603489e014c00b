#pragma once
// Image: draws a sprite (or a solid colour when it has none) over the element's rectangle.
//   Simple   the sprite stretched over the rectangle (or fitted, with `preserveAspect`).
//   Sliced   nine-slice: the sprite's border keeps its size, the middle stretches.
//   Filled   only `fillAmount` (0..1) of the image is drawn, growing from `fillOrigin`:
//              Horizontal  0 left, 1 right
//              Vertical    0 bottom, 1 top
//              Radial360   0 bottom, 1 right, 2 top, 3 left; round the centre, clockwise
//                          unless `fillClockwise` is off.
// `overrideSprite`, when set, is drawn instead of `sprite` (an icon swapped at run time).
// A Simple image scrolls its picture by the material's texture offset, wrapping round.
// Sprite pixels map to canvas units at 100 pixels per unit, so a sprite of 100 pixels per
// unit shows at its pixel size on the reference resolution.

#include "platform/render/Sprite.h"
#include "platform/screen/Graphic.h"

namespace platform {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Cloneable<Image, Graphic> {
public:
    Sprite sprite;
    Sprite overrideSprite;
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1;
    int fillOrigin = 0;
    bool fillClockwise = true;
    // Larger values make a sliced border thinner.
    float pixelsPerUnitMultiplier = 1;

    // overrideSprite when set, else sprite.
    const Sprite& activeSprite() const;
    // Sizes the element to the sprite's natural size.
    void SetNativeSize();
    Vector2 PreferredSize() const override;
    void Draw(GraphicDrawContext& context) override;

private:
    void DrawSliced(GraphicDrawContext& context, const Sprite& s, Rect r, Color c);
    void DrawRadial(GraphicDrawContext& context, const Sprite& s, Rect r, Color c);
};

}  // namespace platform
