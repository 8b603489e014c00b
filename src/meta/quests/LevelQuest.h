#pragma once
// One step of a quest's ladder: the progress it asks for and what it pays.

#include <cstdint>

#include "data/ItemStack.h"

struct LevelQuest {
    int32_t amount = 1;
    ItemStack reward{ItemID::COIN, 10};

    bool operator==(const LevelQuest&) const = default;

    template <class V>
    void Fields(V& v) {
        v("amount", amount);
        v("reward", reward);
    }
};
