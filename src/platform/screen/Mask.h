#pragma once
// Mask: clips the element's children to its rectangle, in drawing and for presses (a press
// outside the mask does not reach the clipped children). The mask's own graphic is drawn
// unless `showMaskGraphic` is off. A turned mask clips to its screen-aligned bounding box.

#include "platform/core/Component.h"

namespace platform {

class Mask : public Cloneable<Mask> {
public:
    bool showMaskGraphic = true;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
