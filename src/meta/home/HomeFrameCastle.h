#pragma once
// HomeFrameCastle: the row of castle pictures on the home screen marking progress through a
// round of levels: the pictures before the current one passed, the current one lit, the rest
// still ahead. Each picture is a group of three looks, shown by index (DisplayObjects).

#include <vector>

#include "platform/core/ChildRef.h"
#include "platform/core/Component.h"
#include "ui/widgets/DisplayObjects.h"

class HomeFrameCastle : public platform::Cloneable<HomeFrameCastle> {
public:
    static constexpr int STATE_AHEAD = 0;
    static constexpr int STATE_CURRENT = 1;
    static constexpr int STATE_PASSED = 2;

    std::vector<platform::ChildRef<DisplayObjects>> lstCastle;

    // `level` counts from 0; the row starts again every lstCastle.size() levels.
    void Show(int level);
    // The look picture `index` shows for `level` in a row of `count`.
    static int StateOf(int index, int level, int count);
};
