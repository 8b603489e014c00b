#pragma once
// CustoutMaskUI: an image drawn only outside the mask above it: a dimming layer with a hole
// cut out where the mask is (a tutorial's spotlight on one button). Set it up as the child of
// a Mask shaped like the hole; the image itself fills the screen. The cut is done by the
// screen's hole mask, which this image puts on its object when it wakes; presses inside the
// hole pass through to what lies beneath.

#include "platform/screen/Image.h"

class CustoutMaskUI : public platform::Cloneable<CustoutMaskUI, platform::Image> {
public:
    void Awake() override;
};
