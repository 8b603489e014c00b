/*
 * Feeds a recycling scroll list from a vector of item ids. Show stores the ids and reloads the
 * list, which asks this object for the row count, the row height and the contents of a row. A
 * press in a cell travels back through OnSelect to the frame given to Init.
 */
#include "meta/skins/SkinScrollManager.h"

#include "data/DataManager.h"
#include "foundation/singleton/SceneLookup.h"
#include "meta/skins/SkinFloorShow.h"
#include "meta/skins/SkinFrame.h"
#include "platform/core/Object.h"

void SkinScrollManager::Init(SkinFrame* frame) {
    skinFrame = frame;
}

void SkinScrollManager::Show(std::vector<ItemID> items) {
    lstItem = std::move(items);
    platform::RecyclingScrollList* list = myScroller.Get(this);
    if (!list) return;
    // The row template is set before Reload, so the reload already works with it.
    if (platform::Object* row = skinFloorPref.Get(this)) list->cellTemplate = row;
    list->SetDataSource(this);
    list->Reload();
    list->ScrollToTop();
}

const ItemData* SkinScrollManager::GetElementAt(int index) const {
    if (index < 0 || index >= static_cast<int>(lstItem.size())) return nullptr;
    DataManager* data = SceneLookup::Find<DataManager>();
    return data ? data->GetItemDataByID(lstItem[index]) : nullptr;
}

void SkinScrollManager::OnSelect(SkinView* view) {
    if (SkinFrame* frame = skinFrame.Get()) frame->OnSelect(view);
}

int SkinScrollManager::GetNumberOfCells(platform::RecyclingScrollList&) {
    return Rows();
}

float SkinScrollManager::GetCellSize(platform::RecyclingScrollList&, int) {
    return hightFloor;
}

void SkinScrollManager::FillCell(platform::RecyclingScrollList&, platform::Object* cellView,
                                 int index) {
    SkinFloorShow* row = cellView ? cellView->GetComponent<SkinFloorShow>() : nullptr;
    if (!row) return;
    for (int k = 0; k < SkinFloorShow::CELLS; ++k) {
        SkinView* cell = row->Cell(k);
        if (!cell) continue;
        cell->Init(this);
        // Seven entries make (7 + 2) / 3 = 3 rows; row 2 covers entries 6, 7 and 8, and the last
        // two cells get NONE, which clears what a recycled row showed before.
        int entry = index * SkinFloorShow::CELLS + k;
        cell->Show(entry < static_cast<int>(lstItem.size()) ? lstItem[entry] : ItemID::NONE);
    }
}
