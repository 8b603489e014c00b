#include "ui/frames/CustoutMaskUI.h"

#include "platform/core/Object.h"
#include "platform/screen/HoleMask.h"

void CustoutMaskUI::Awake() {
    Image::Awake();
    // An empty hole means "the nearest mask above", which then no longer clips this image.
    if (!GetComponent<platform::HoleMask>()) gameObject()->AddComponent<platform::HoleMask>();
}
