#pragma once
// Shows one stack: the item's icon and the amount. Its model is what a screen pays out; a
// skin the player already owns is paid as 1000 coins instead, while the view still shows the
// skin it was given.

#include <string>
#include <string_view>

#include "data/ItemStack.h"
#include "platform/core/ChildRef.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/screen/Image.h"
#include "platform/screen/Text.h"

class ItemStackView : public platform::Cloneable<ItemStackView> {
public:
    // What an owned skin is paid as.
    static constexpr int OWNED_SKIN_COINS = 1000;

    platform::Ref<platform::Image> icon;
    platform::Ref<platform::Text> txt_Amount;
    // A label built in a template finds its parts by child path instead (a reference set in
    // the template would point into the template, not into the copy).
    platform::ChildRef<platform::Image> iconPart{"Icon"};
    platform::ChildRef<platform::Text> amountPart{"Amount"};
    // "#,##0" groups thousands with ","; a format without "," writes the plain number.
    std::string format = "#,##0";

    void Show(const ItemStack& itemStack);
    const ItemStack& Model() const { return itemStack; }

    static std::string FormatAmount(int amount, std::string_view format);

private:
    ItemStack itemStack;
};
