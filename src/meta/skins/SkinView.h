#pragma once
// SkinView: one cell of the skin screen's lists, showing one skin or armor of the catalogue in
// one of three states: worn (no button), owned (the use button) or for sale (the buy button
// with its price). Pressing the cell previews the item on the screen's large hero; buying pays
// the price in coins and wears the item; using wears an owned one.
// SkinViewSkin and SkinViewArmor say what kind of item the cell holds and how it is drawn.

#include "data/ItemData.h"
#include "data/ItemID.h"
#include "data/Price.h"
#include "platform/core/ChildRef.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/screen/Button.h"
#include "platform/screen/Text.h"
#include "ui/widgets/DisplayObjects.h"
#include "ui/widgets/ItemStackView.h"

class PlayerData;
class SkinScrollManager;

class SkinView : public platform::Cloneable<SkinView> {
public:
    static constexpr int BUY_GROUP = 0;
    static constexpr int USE_GROUP = 1;

    platform::Ref<SkinScrollManager> scrollManager;
    platform::ChildRef<platform::Button> btn_Select{"Select"};
    platform::ChildRef<DisplayObjects> displayObj{"Actions"};
    platform::ChildRef<platform::Button> btn_Buy{"Actions/Buy"};
    platform::ChildRef<platform::Button> btn_Use{"Actions/Use"};
    platform::ChildRef<ItemStackView> itemView{"Actions/Buy/Price"};
    platform::ChildRef<platform::Text> txt_Name{"Select/Name"};  // optional
    // Shown while the item is worn (the cell has no button then); optional.
    platform::ChildRef<platform::Object> wornMark{"Worn"};

    void Init(SkinScrollManager* manager);
    // The cell shows `id` (NONE: an empty cell).
    void Show(ItemID id);
    // Shows the cell's item again in its present state.
    virtual void Show();
    void OnSelect();
    // Pays the price in coins and wears the item; "Not Enough!!" when the coins are short.
    virtual void OnBuyItem();
    // One more of the item, then it is worn.
    virtual void OnUseItem();

    ItemID ItemId() const { return itemID; }
    // The catalogue entry shown, or null for an empty cell.
    const ::ItemData* ItemData() const;

    void Awake() override;

protected:
    // What a kind of cell knows about its kind.
    virtual ItemID WornID(const PlayerData& player) const;
    virtual void Wear(PlayerData& player) const;
    virtual const Price* PriceOf(const ::ItemData& entry) const;
    // Draws the entry's look on the cell (tint, icon).
    virtual void ShowLook(const ::ItemData& entry);

private:
    ItemID itemID = ItemID::NONE;
};
