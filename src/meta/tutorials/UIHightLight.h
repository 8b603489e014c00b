#pragma once
// UIHightLight: placed on a screen to lift one of its elements over a tutorial's dimming, with
// a pointer on it, from its first frame on.

#include "platform/core/ChildRef.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Canvas;
class Object;
}  // namespace platform

class UIHightLight : public platform::Cloneable<UIHightLight> {
public:
    static constexpr int POINT_ORDER = 11;

    platform::Ref<platform::Object> btn;
    platform::ChildRef<platform::Canvas> point{"Point"};

    void Start() override;
};
