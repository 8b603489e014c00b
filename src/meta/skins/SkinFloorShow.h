#pragma once
// SkinFloorShow: one row of the skin screen's lists, three cells side by side.

#include "meta/skins/SkinView.h"
#include "platform/core/ChildRef.h"
#include "platform/core/Component.h"

class SkinFloorShow : public platform::Cloneable<SkinFloorShow> {
public:
    static constexpr int CELLS = 3;

    platform::ChildRef<SkinView> skinView1{"Cell1"};
    platform::ChildRef<SkinView> skinView2{"Cell2"};
    platform::ChildRef<SkinView> skinView3{"Cell3"};

    // Cell 0, 1 or 2 of the row; null outside.
    SkinView* Cell(int index) const {
        switch (index) {
            case 0:
                return skinView1.Get(this);
            case 1:
                return skinView2.Get(this);
            case 2:
                return skinView3.Get(this);
            default:
                return nullptr;
        }
    }
};
