/*
 * Runs the skin screen: it keeps the previewed skin and armor, and fills the list of the open tab.
 * Tab buttons only ask the TabController for a change; its event comes back to OnTabChanged, which
 * shows one list, hides the other and recolours the buttons. Selecting a cell replaces one of the
 * two preview ids and dresses the hero again. Awake has to connect the listener and the lists
 * before OnShow forces the first tab.
 */
#include "meta/skins/SkinFrame.h"

#include "data/ArmorItemData.h"
#include "data/DataManager.h"
#include "data/SkinItemData.h"
#include "foundation/singleton/SceneLookup.h"
#include "level/LevelServices.h"
#include "meta/home/HeroSpineUIBase.h"
#include "meta/skins/SkinScrollManager.h"
#include "meta/skins/SkinView.h"
#include "platform/core/Object.h"
#include "platform/screen/Image.h"
#include "ui/kit/ButtonWiring.h"
#include "ui/kit/Palette.h"

using Vesko::Engine::UI::Tab;
using Vesko::Engine::UI::TabController;

void SkinFrame::Awake() {
    FrameBase::Awake();
    if (TabController* tabs = narBarManager.Get(this)) {
        platform::Ref<SkinFrame> self(this);
        // The id is kept because OnDestroy needs it to remove this listener from the controller.
        tabListener = tabs->OnTabChanged().AddListener([self](Tab* tab) {
            if (SkinFrame* frame = self.Get()) frame->OnTabChanged(tab);
        });
    }
    // Each list gets this frame before OnTabChanged first calls Show on it.
    if (SkinScrollManager* m = skinM.Get(this)) m->Init(this);
    if (SkinScrollManager* m = armorM.Get(this)) m->Init(this);
    ScreenKit::OnClick(this, btn_Close, &SkinFrame::OnClose);
    platform::Ref<SkinFrame> self(this);
    ScreenKit::OnClick(this, btn_TabSkin, [self] {
        if (SkinFrame* frame = self.Get()) frame->SelectTab(TAB_SKIN);
    });
    ScreenKit::OnClick(this, btn_TabArmor, [self] {
        if (SkinFrame* frame = self.Get()) frame->SelectTab(TAB_ARMOR);
    });
}

void SkinFrame::OnDestroy() {
    if (TabController* tabs = narBarManager.Get(this); tabs && tabListener)
        tabs->OnTabChanged().RemoveListener(tabListener);
    tabListener = 0;
    FrameBase::OnDestroy();
}

void SkinFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    FrameBase::OnShow(std::move(onCompleted), instant);
    if (PlayerData* player = LevelServices::Player()) {
        // Each opening starts from what the player wears, dropping a preview left from last time.
        previewSkin = player->SkinID;
        previewArmor = player->ArmorID;
    }
    DressPreview();
    // Forced, so the list is filled again even when the skins tab was the one left open.
    if (TabController* tabs = narBarManager.Get(this)) tabs->ChangeTab(TAB_SKIN, true);
}

void SkinFrame::SelectTab(int index) {
    // Only ever selects: pressing the open tab's button leaves it open.
    if (TabController* tabs = narBarManager.Get(this)) tabs->ChangeTab(index, false);
}

void SkinFrame::OnTabChanged(Tab* tab) {
    DataManager* data = SceneLookup::Find<DataManager>();
    // Without the catalogue the open list and the button colours stay as they were.
    if (!tab || !data) return;
    SkinScrollManager* skins = skinM.Get(this);
    SkinScrollManager* armors = armorM.Get(this);
    std::vector<ItemID> ids;
    if (tab->Index() == TAB_SKIN) {
        // The other list is hidden first, since both fill the same area.
        if (armors) armors->gameObject()->SetActive(false);
        if (!skins) return;
        skins->gameObject()->SetActive(true);
        for (const SkinItemData& skin : data->LstItemSkin())
            ids.push_back(skin.ItemID());
        // The list is filled after its object is switched on, with ids in catalogue order.
        skins->Show(std::move(ids));
    } else if (tab->Index() == TAB_ARMOR) {
        if (skins) skins->gameObject()->SetActive(false);
        if (!armors) return;
        armors->gameObject()->SetActive(true);
        for (const ArmorItemData& armor : data->LstItemArmor())
            ids.push_back(armor.ItemID());
        armors->Show(std::move(ids));
    } else {
        // An unknown index leaves `currentTab` and the buttons unchanged.
        return;
    }
    currentTab = tab->Index();
    ShowTabLook();
}

void SkinFrame::ShowTabLook() {
    const struct {
        // A reference, so the lookup goes through the frame's own ChildRef and not a copy.
        platform::ChildRef<platform::Button>& button;
        int tab;
    } bar[] = {{btn_TabSkin, TAB_SKIN}, {btn_TabArmor, TAB_ARMOR}};
    // The colour sits on the button's "Face" child. With `currentTab` 1, Skins turns STONE_DARK
    // and Armors GOLD; a button without a face is skipped.
    for (const auto& entry : bar) {
        platform::Button* button = entry.button.Get(this);
        platform::Transform* face = button ? button->transform().Find("Face") : nullptr;
        if (auto* image = face ? face->gameObject()->GetComponent<platform::Image>() : nullptr)
            image->color = platform::Color::FromHex(entry.tab == currentTab ? Palette::GOLD
                                                                            : Palette::STONE_DARK);
    }
}

void SkinFrame::OnSelect(SkinView* view) {
    const ItemData* entry = view ? view->ItemData() : nullptr;
    if (!entry) return;
    // The item's type decides which half of the preview changes, so trying a skin keeps the armor
    // being tried, and the other way round. Other item types change nothing.
    if (dynamic_cast<const SkinItemData*>(entry))
        previewSkin = entry->ItemID();
    else if (dynamic_cast<const ArmorItemData*>(entry))
        previewArmor = entry->ItemID();
    else
        return;
    DressPreview();
}

void SkinFrame::DressPreview() {
    if (HeroSpineUIBase* hero = spineUI.Get(this)) hero->Dress(previewSkin, previewArmor);
}

void SkinFrame::OnClose() {
    Hide();
}
