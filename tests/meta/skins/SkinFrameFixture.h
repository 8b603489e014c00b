#pragma once
// The skin screen over a data manager with the authored catalogue (or a test's own, set in
// `assets` before Open), its frame manager and the floating notice, and ways to read a cell's
// state and to press its buttons.

#include <string>

#include "data/GameDataFixture.h"
#include "meta/skins/SkinFloorShow.h"
#include "meta/skins/SkinFrame.h"
#include "meta/skins/SkinScrollManager.h"
#include "meta/skins/SkinView.h"
#include "platform/render/Screen.h"
#include "support/AssetOverrides.h"
#include "ui/frames/FrameManager.h"
#include "ui/kit/ScreenKit.h"
#include "ui/widgets/TextNotify.h"

class SkinFrameFixture : public GameDataFixture {
protected:
    // Makes the data manager and opens the skin screen.
    void Open() {
        platform::Screen::SetSize(540, 960);
        SkinFrame::Register();
        data = StartDataManager();
        platform::Object* canvas = ScreenKit::AddCanvas(h.scene(), "Canvas", 0);
        frames = canvas->AddComponent<FrameManager>();
        platform::Object* notice = canvas->CreateChild("Notice");
        notice->AddComponent<TextNotify>();
        ScreenKit::AddLabel(notice, "Notify", "", 64, 0);
        frame = dynamic_cast<SkinFrame*>(frames->PushByName(SkinFrame::TEMPLATE_NAME));
        ASSERT_NE(frame, nullptr);
        h.RunFrames(2);
    }

    PlayerData& Player() { return data->PlayerData(); }
    SkinScrollManager* Tab(int tab) {
        return (tab == SkinFrame::TAB_SKIN ? frame->skinM : frame->armorM).Get(frame);
    }
    // The cell showing entry `index` of the tab's list (its row is in view), or null.
    SkinView* Cell(int tab, int index) {
        SkinScrollManager* manager = Tab(tab);
        platform::RecyclingScrollList* list = manager ? manager->myScroller.Get(manager) : nullptr;
        platform::Object* row = list ? list->GetCellView(index / 3) : nullptr;
        SkinFloorShow* floor = row ? row->GetComponent<SkinFloorShow>() : nullptr;
        return floor ? floor->Cell(index % 3) : nullptr;
    }
    SkinView* CellOf(int tab, ItemID id) {
        SkinScrollManager* manager = Tab(tab);
        for (size_t i = 0; manager && i < manager->lstItem.size(); ++i)
            if (manager->lstItem[i] == id) return Cell(tab, static_cast<int>(i));
        return nullptr;
    }
    static bool Shown(const platform::Component* c) {
        return c && c->gameObject()->activeInHierarchy();
    }
    // "empty", "worn", "use", "buy <price>" or what is wrong with the cell.
    static std::string State(SkinView* cell) {
        if (!cell) return "no cell";
        if (!Shown(cell->btn_Select.Get(cell))) return "empty";
        bool buy = Shown(cell->btn_Buy.Get(cell)), use = Shown(cell->btn_Use.Get(cell));
        platform::Object* mark = cell->wornMark.Get(cell);
        bool worn = mark && mark->activeInHierarchy();
        if (worn && !buy && !use) return "worn";
        if (use && !buy && !worn) return "use";
        if (buy && !use && !worn) {
            ItemStackView* price = cell->itemView.Get(cell);
            return "buy " + (price && price->txt_Amount ? price->txt_Amount->text() : "?");
        }
        return "mixed";
    }
    std::string Notice() {
        TextNotify* notify = h.engine().FindFirstObjectOfType<TextNotify>();
        platform::Text* text = notify ? notify->txt_Notify.Get(notify) : nullptr;
        return text && text->gameObject()->activeInHierarchy() ? text->text() : std::string();
    }
    static void Press(platform::ChildRef<platform::Button>& button, SkinView* cell) {
        platform::Button* b = cell ? button.Get(cell) : nullptr;
        ASSERT_NE(b, nullptr);
        b->onClick.Invoke();
    }

    AssetOverrides assets;
    DataManager* data = nullptr;
    FrameManager* frames = nullptr;
    SkinFrame* frame = nullptr;
};
