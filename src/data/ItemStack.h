#pragma once
// An (item, amount) pair: every holding, reward and price is one. Stored in the save file as
// { "itemID": <integer>, "amount": <integer> }.

#include <cstdint>

#include "data/ItemID.h"

class ItemCatalogue;
class ItemData;

class ItemStack {
public:
    ItemStack() = default;
    ItemStack(::ItemID itemID, int32_t amount) : itemID_(itemID), amount_(amount) {}

    ::ItemID ItemID() const { return itemID_; }
    int32_t Amount() const { return amount_; }
    void SetAmount(int32_t value) { amount_ = value; }
    // Adds a signed amount; a sum beyond the 32-bit range stops at its end instead of wrapping.
    void Add(int32_t amout);

    // The item's entry in the catalogue handed in (the data manager's, for the game); null
    // when there is none.
    const ::ItemData* Data(const ItemCatalogue& catalogue) const;
    const ::ItemData* ItemData(const ItemCatalogue& catalogue) const { return Data(catalogue); }

    bool operator==(const ItemStack&) const = default;

    template <class V>
    void Fields(V& v) {
        v("itemID", itemID_);
        v("amount", amount_);
    }

private:
    ::ItemID itemID_ = ::ItemID::NONE;
    int32_t amount_ = 0;
};

// A new stack of the same item with the amount multiplied (kept within the 32-bit range).
ItemStack operator*(const ItemStack& stack, int factor);
