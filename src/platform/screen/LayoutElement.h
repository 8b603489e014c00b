#pragma once
// LayoutElement: what one child asks of the layout group that places it. A negative
// preferred size means "no preference" (the content's own size is used); a flexible weight
// above 0 lets the child take a share of the space left over.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class LayoutElement : public Cloneable<LayoutElement> {
public:
    bool ignoreLayout = false;  // placed by hand, skipped by the group
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = 0;
    float flexibleHeight = 0;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
