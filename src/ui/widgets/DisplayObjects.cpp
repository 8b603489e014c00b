/*
 * Sets every object in the list on or off in one pass, so a call states the visibility of the
 * whole group.
 */
#include "ui/widgets/DisplayObjects.h"

#include <algorithm>

void DisplayObjects::Active(std::span<const int> indexs) {
    // The codes count only when alone: {-1} shows all, {-1, 2} shows just object 2, and an empty
    // list hides everything.
    const bool all = indexs.size() == 1 && (indexs[0] == ALL_ON || indexs[0] == ALL_OFF);
    for (size_t i = 0; i < lstObj.size(); ++i) {
        platform::Object* o = lstObj[i].Get(this);
        if (!o) continue;
        const bool on =
            all ? indexs[0] == ALL_ON
                : std::find(indexs.begin(), indexs.end(), static_cast<int>(i)) != indexs.end();
        o->SetActive(on);
    }
}

bool DisplayObjects::CheckActiveByIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(lstObj.size())) return false;
    platform::Object* o = lstObj[index].Get(this);
    return o && o->activeInHierarchy();
}
