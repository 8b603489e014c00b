/*
 * Does the stack arithmetic in 64 bits and brings the result back into 32 bits through Clamped.
 */
#include "data/ItemStack.h"

#include <algorithm>
#include <limits>

#include "data/ItemCatalogue.h"

namespace {
// 2,147,483,647 plus 1 arrives here as 2,147,483,648 and leaves as 2,147,483,647.
int32_t Clamped(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}
}  // namespace

void ItemStack::Add(int32_t amout) {
    amount_ = Clamped(int64_t{amount_} + amout);
}

const ItemData* ItemStack::Data(const ItemCatalogue& catalogue) const {
    return catalogue.GetItemDataByID(itemID_);
}

ItemStack operator*(const ItemStack& stack, int factor) {
    return ItemStack(stack.ItemID(), Clamped(int64_t{stack.Amount()} * factor));
}
