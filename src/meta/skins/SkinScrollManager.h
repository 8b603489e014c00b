#pragma once
// SkinScrollManager: one tab of the skin screen, the catalogue's skins or armors as rows of
// three on a recycling scroll list. Row r shows entries 3r, 3r + 1 and 3r + 2; the cells past
// the last entry stay empty.

#include <vector>

#include "data/ItemData.h"
#include "data/ItemID.h"
#include "platform/core/ChildRef.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/screen/RecyclingScrollList.h"
#include "platform/screen/ScrollListDataSource.h"

class SkinFrame;
class SkinView;

class SkinScrollManager : public platform::Cloneable<SkinScrollManager>,
                          public platform::IScrollListDataSource {
public:
    platform::ChildRef<platform::RecyclingScrollList> myScroller{"Scroll"};
    platform::ChildRef<platform::Object> skinFloorPref{"RowTemplate"};  // kept inactive
    float hightFloor = 430;                                             // canvas units of one row
    std::vector<ItemID> lstItem;
    platform::Ref<SkinFrame> skinFrame;

    void Init(SkinFrame* frame);
    // Shows these entries from the top of the list.
    void Show(std::vector<ItemID> items);
    // The catalogue entry at `index`, or null past the end (or for an id the catalogue lacks).
    const ItemData* GetElementAt(int index) const;
    void OnSelect(SkinView* view);
    int Rows() const { return (static_cast<int>(lstItem.size()) + 2) / 3; }

    int GetNumberOfCells(platform::RecyclingScrollList& list) override;
    float GetCellSize(platform::RecyclingScrollList& list, int index) override;
    void FillCell(platform::RecyclingScrollList& list, platform::Object* cellView,
                  int index) override;
};
