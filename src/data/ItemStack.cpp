/*
 * Does the arithmetic of item amounts in 64 bits and clamps the result, so a huge reward stops at
 * the limit: 2147483000 plus 1000 becomes 2147483647. Catalogue lookups go through the data
 * manager, and give null without one.
 */
#include "data/ItemStack.h"

#include <algorithm>
#include <limits>

#include "data/DataManager.h"

namespace {
int32_t Clamped(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}
}  // namespace

void ItemStack::Add(int32_t amout) {
    amount_ = Clamped(int64_t{amount_} + amout);
}

const ItemData* ItemStack::Data() const {
    DataManager* data = DataManager::Instance();
    return data ? data->GetItemDataByID(itemID_) : nullptr;
}

ItemStack operator*(const ItemStack& stack, int factor) {
    return ItemStack(stack.ItemID(), Clamped(int64_t{stack.Amount()} * factor));
}
