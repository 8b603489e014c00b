/*
 * Gives each castle picture its look by folding the level into the row's length.
 */
#include "meta/home/HomeFrameCastle.h"

int HomeFrameCastle::StateOf(int index, int level, int count) {
    if (count <= 0) return STATE_AHEAD;
    // With five pictures level 7 gives 2; adding count keeps negatives in range, so -1 gives 4.
    const int current = (level % count + count) % count;
    if (index < current) return STATE_PASSED;
    return index == current ? STATE_CURRENT : STATE_AHEAD;
}

void HomeFrameCastle::Show(int level) {
    const int count = static_cast<int>(lstCastle.size());
    for (int i = 0; i < count; ++i)
        if (DisplayObjects* picture = lstCastle[i].Get(this))
            picture->Active({StateOf(i, level, count)});
}
