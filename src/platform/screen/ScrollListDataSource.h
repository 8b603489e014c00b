#pragma once
// What a RecyclingScrollList asks of the screen that owns its data: how many cells, how long
// each is along the scroll axis (canvas units), and to show one index in a cell view. A view
// is reused for other indices as the list scrolls, so FillCell must set everything it shows.

namespace platform {

class Object;
class RecyclingScrollList;

class IScrollListDataSource {
public:
    virtual int GetNumberOfCells(RecyclingScrollList& list) = 0;
    virtual float GetCellSize(RecyclingScrollList& list, int index) = 0;
    virtual void FillCell(RecyclingScrollList& list, Object* cellView, int index) = 0;

protected:
    ~IScrollListDataSource() = default;
};

}  // namespace platform
