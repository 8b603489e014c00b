/*
 * Keeps one cell in step with the item id it holds. Show(id) stores the id, then Show() reads the
 * catalogue and the player afresh to choose between empty, worn, owned and for sale. Buying takes
 * the price and continues into OnUseItem, which adds the item and wears it. Neither path calls
 * Show() itself; the derived cells redraw when the worn item changes.
 */
#include "meta/skins/SkinView.h"

#include "data/DataManager.h"
#include "foundation/singleton/SceneLookup.h"
#include "level/LevelServices.h"
#include "meta/skins/SkinScrollManager.h"
#include "platform/core/Object.h"
#include "platform/screen/Image.h"
#include "platform/screen/Text.h"
#include "ui/kit/ButtonWiring.h"

namespace {
void SetShown(platform::Component* c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}
}  // namespace

void SkinView::Awake() {
    ScreenKit::OnClick(this, btn_Select, &SkinView::OnSelect);
    ScreenKit::OnClick(this, btn_Buy, &SkinView::OnBuyItem);
    ScreenKit::OnClick(this, btn_Use, &SkinView::OnUseItem);
    // The price view draws on the coin icon and the amount beside it.
    if (ItemStackView* view = itemView.Get(this)) {
        platform::Transform& t = view->transform();
        if (platform::Transform* icon = t.Find("Icon"))
            view->icon = icon->gameObject()->GetComponent<platform::Image>();
        if (platform::Transform* amount = t.Find("Amount"))
            view->txt_Amount = amount->gameObject()->GetComponent<platform::Text>();
    }
}

void SkinView::Init(SkinScrollManager* manager) {
    scrollManager = manager;
}

void SkinView::Show(ItemID id) {
    itemID = id;
    Show();
}

// Looked up anew at each call, so no catalogue pointer is kept; an id the catalogue lacks makes
// the cell behave as an empty one.
const ::ItemData* SkinView::ItemData() const {
    if (itemID == ItemID::NONE) return nullptr;
    DataManager* data = SceneLookup::Find<DataManager>();
    return data ? data->GetItemDataByID(itemID) : nullptr;
}

void SkinView::Show() {
    const ::ItemData* entry = ItemData();
    platform::Button* select = btn_Select.Get(this);
    DisplayObjects* actions = displayObj.Get(this);
    PlayerData* player = LevelServices::Player();
    // The name and the look sit under Select, so hiding it is enough to blank a recycled cell.
    if (!entry || !player) {
        SetShown(select, false);
        SetShown(actions, false);
        if (platform::Object* mark = wornMark.Get(this)) mark->SetActive(false);
        return;
    }
    SetShown(select, true);
    SetShown(actions, true);
    if (platform::Text* name = txt_Name.Get(this)) name->SetText(entry->Description());
    ShowLook(*entry);

    // A real entry means itemID is not NONE here, so a player wearing nothing (NONE) matches no
    // cell.
    bool worn = WornID(*player) == itemID;
    if (platform::Object* mark = wornMark.Get(this)) mark->SetActive(worn);
    if (!actions) return;
    if (worn) {
        actions->ActiveAll(false);
    } else if (player->Enought(itemID)) {
        actions->Active({USE_GROUP});
    } else {
        actions->Active({BUY_GROUP});
        const Price* price = PriceOf(*entry);
        // With no price the view shows 0 coins, and OnBuyItem returns before taking or giving
        // anything.
        if (ItemStackView* view = itemView.Get(this))
            view->Show(price ? price->ItemStackDetail : ItemStack(ItemID::COIN, 0));
    }
}

void SkinView::OnSelect() {
    if (SkinScrollManager* manager = scrollManager.Get()) manager->OnSelect(this);
}

void SkinView::OnBuyItem() {
    const ::ItemData* entry = ItemData();
    const Price* price = entry ? PriceOf(*entry) : nullptr;
    PlayerData* player = LevelServices::Player();
    if (!price || !player) return;
    // The screen pays the price's stack whatever kind of price was authored.
    if (!player->RemoveItem(price->ItemStackDetail)) {
        LevelServices::Notify("Not Enough!!");
        return;
    }
    // The payment is done; OnUseItem is what hands over the bought item.
    OnUseItem();
}

void SkinView::OnUseItem() {
    PlayerData* player = LevelServices::Player();
    if (!player || !ItemData()) return;
    // The item is added before Wear, so it is in the inventory by the time it is put on.
    player->AddItem(ItemStack(itemID, 1));
    Wear(*player);
}

// The base answers describe a cell with no kind: nothing is worn, wearing does nothing and there
// is no price, so OnBuyItem stops early.
ItemID SkinView::WornID(const PlayerData&) const {
    return ItemID::NONE;
}

void SkinView::Wear(PlayerData&) const {}

const Price* SkinView::PriceOf(const ::ItemData&) const {
    return nullptr;
}

void SkinView::ShowLook(const ::ItemData&) {}
