#pragma once
// DisplayObjects: shows the objects of a group by index (a result screen's stars, a quest's
// state icons). Active({i, j}) shows objects i and j and hides the rest; the single values -1
// and -2 show or hide them all.

#include <initializer_list>
#include <span>
#include <vector>

#include "platform/core/ChildRef.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class DisplayObjects : public platform::Cloneable<DisplayObjects> {
public:
    static constexpr int ALL_ON = -1;
    static constexpr int ALL_OFF = -2;

    std::vector<platform::ChildRef<platform::Object>> lstObj;  // paths below this object

    void Active(std::span<const int> indexs);
    void Active(std::initializer_list<int> indexs) {
        Active(std::span<const int>(indexs.begin(), indexs.size()));
    }
    void ActiveAll(bool active) { Active({active ? ALL_ON : ALL_OFF}); }
    // Whether object `index` is active in the scene (its parents too); false outside the list.
    bool CheckActiveByIndex(int index) const;
};
