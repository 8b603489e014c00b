#pragma once
// Children in one row, left to right (see LinearLayoutGroup).

#include "platform/screen/LinearLayoutGroup.h"

namespace platform {

class HorizontalLayoutGroup : public Cloneable<HorizontalLayoutGroup, LinearLayoutGroup> {
protected:
    bool vertical() const override { return false; }
};

}  // namespace platform
