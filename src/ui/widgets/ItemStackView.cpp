/*
 * Show() stores the stack as the model, looks up its item, then fills whichever icon and label it
 * finds.
 */
#include "ui/widgets/ItemStackView.h"

#include <fmt/format.h>

#include "data/DataManager.h"
#include "data/SkinItemData.h"
#include "platform/system/Log.h"
#include "ui/widgets/TextNumber.h"

void ItemStackView::Show(const ItemStack& stack) {
    itemStack = stack;
    DataManager* data = DataManager::Instance();
    const ItemData* entry = data ? data->GetItemDataByID(stack.ItemID()) : nullptr;
    if (!entry)
        platform::Log::Warning(fmt::format("[DATA] No catalogue entry for item {} to show",
                                           ItemIDName(stack.ItemID())));
    // The cast of a null entry gives null, so `data` is not touched when it is missing. Only the
    // model is replaced; the label below still reads `stack`.
    if (dynamic_cast<const SkinItemData*>(entry) && data->PlayerData().Enought(stack.ItemID()))
        itemStack = ItemStack(ItemID::COIN, OWNED_SKIN_COINS);
    platform::Image* image = icon ? icon.Get() : iconPart.Get(this);
    platform::Text* amount = txt_Amount ? txt_Amount.Get() : amountPart.Get(this);
    // Without an entry the icon keeps its previous sprite, though the amount is still written.
    if (image && entry) image->sprite = entry->Icon();
    if (amount) amount->SetText(FormatAmount(stack.Amount(), format));
}

std::string ItemStackView::FormatAmount(int amount, std::string_view format) {
    // Only the comma matters: 1234 gives "1,234" with "#,##0" and "1234" with "0".
    if (format.find(',') == std::string_view::npos) return fmt::format("{}", amount);
    char buffer[16];
    return std::string(TextNumber::FormatGrouped(amount, buffer));
}
