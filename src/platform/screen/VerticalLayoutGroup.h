#pragma once
// Children in one column, top to bottom (see LinearLayoutGroup).

#include "platform/screen/LinearLayoutGroup.h"

namespace platform {

class VerticalLayoutGroup : public Cloneable<VerticalLayoutGroup, LinearLayoutGroup> {
protected:
    bool vertical() const override { return true; }
};

}  // namespace platform
