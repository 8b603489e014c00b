#pragma once
// SafeAreaBleed: lets a panel that fills a full-screen parent (a backdrop, a dimmer behind a
// popup) reach under the safe-area insets, which the canvas keeps its controls out of. Without
// it a notch would show a strip of undimmed screen above every popup.

#include "platform/core/Component.h"
#include "platform/render/Screen.h"

namespace platform {

class SafeAreaBleed : public Cloneable<SafeAreaBleed> {
public:
    void OnEnable() override { Apply(); }
    void LateUpdate() override { Apply(); }

private:
    void Apply();
    ScreenInsets applied_;
    float appliedScale_ = 0;
};

}  // namespace platform
