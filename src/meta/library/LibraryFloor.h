#pragma once
// LibraryFloor: one row of the library, three cells side by side.

#include "meta/library/LibraryView.h"
#include "platform/core/ChildRef.h"
#include "platform/core/Component.h"

class LibraryFloor : public platform::Cloneable<LibraryFloor> {
public:
    static constexpr int CELLS = 3;

    platform::ChildRef<LibraryView> view_1{"Cell1"};
    platform::ChildRef<LibraryView> view_2{"Cell2"};
    platform::ChildRef<LibraryView> view_3{"Cell3"};

    // Cell 0, 1 or 2 of the row; null outside.
    LibraryView* Cell(int index) const {
        switch (index) {
            case 0:
                return view_1.Get(this);
            case 1:
                return view_2.Get(this);
            case 2:
                return view_3.Get(this);
            default:
                return nullptr;
        }
    }
};
