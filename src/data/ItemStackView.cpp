/*
 * Fills a view's icon and amount text from a stack, looking the item up through the DataManager
 * singleton; without a manager or an entry the icon stays as it was.
 */
#include "data/ItemStackView.h"

#include <cstdlib>

#include <fmt/format.h>

#include "data/DataManager.h"
#include "data/SkinItemData.h"
#include "platform/system/Log.h"

void ItemStackView::Show(const ItemStack& stack) {
    itemStack = stack;
    DataManager* data = DataManager::Instance();
    const ItemData* entry = data ? data->GetItemDataByID(stack.ItemID()) : nullptr;
    if (!entry)
        platform::Log::Warning(fmt::format("[DATA] No catalogue entry for item {} to show",
                                           ItemIDName(stack.ItemID())));
    // The cast gives null for a null entry, so data is not touched when there is no manager.
    if (dynamic_cast<const SkinItemData*>(entry) && data->PlayerData().Enought(stack.ItemID()))
        itemStack = ItemStack(ItemID::COIN, OWNED_SKIN_COINS);
    if (icon && entry) icon->sprite = entry->Icon();
    if (txt_Amount) txt_Amount->SetText(FormatAmount(stack.Amount(), format));
}

std::string ItemStackView::FormatAmount(int amount, std::string_view format) {
    // Widened first, since the lowest int has no positive counterpart.
    std::string digits = fmt::format("{}", std::llabs(static_cast<long long>(amount)));
    std::string text = amount < 0 ? "-" : "";
    if (format.find(',') == std::string_view::npos) return text + digits;
    for (size_t i = 0; i < digits.size(); ++i) {
        // 1234567 gets commas at i = 1 and i = 4, where 6 and 3 digits remain: 1,234,567.
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}
