#pragma once
// LibraryFrame: the library of every board piece, in rows of three ordered by the level that
// unlocks them (pieces of the same level keep the catalogue's order), with a detail panel for
// the piece selected: its picture, name and description. It opens at the top with the first
// piece selected when that one is unlocked.

#include <string_view>
#include <vector>

#include "level/CharBase.h"
#include "platform/core/ChildRef.h"
#include "platform/core/Ref.h"
#include "platform/screen/Button.h"
#include "platform/screen/Image.h"
#include "platform/screen/RecyclingScrollList.h"
#include "platform/screen/ScrollListDataSource.h"
#include "platform/screen/Text.h"
#include "ui/frames/FrameBase.h"

class LibraryView;

class LibraryFrame : public platform::Cloneable<LibraryFrame, FrameBase>,
                     public platform::IScrollListDataSource {
public:
    static constexpr std::string_view TEMPLATE_NAME = "LibraryFrame";

    platform::ChildRef<platform::RecyclingScrollList> myScroller{"Panel/List"};
    platform::ChildRef<platform::Object> libraryFloorPref{"Panel/RowTemplate"};  // inactive
    float hightCell = 330;  // canvas units of one row
    platform::ChildRef<platform::Image> icon{"Panel/Detail/Icon"};
    platform::ChildRef<platform::Text> txt_Name{"Panel/Detail/Name"};
    platform::ChildRef<platform::Text> txt_Description{"Panel/Detail/Description"};
    platform::ChildRef<platform::Button> btn_Close{"Band/Close"};
    platform::Ref<LibraryView> cur_View;
    std::vector<platform::Ref<CharBase>> lstData;

    static void Register();
    static platform::Object* BuildTemplate();

    // Shows the cell's piece in the detail panel and marks the cell selected.
    void ShowDetail(LibraryView* view);
    CharBase* SelectedPiece() const { return selected.Get(); }
    int Rows() const { return (static_cast<int>(lstData.size()) + 2) / 3; }

    int GetNumberOfCells(platform::RecyclingScrollList& list) override;
    float GetCellSize(platform::RecyclingScrollList& list, int index) override;
    void FillCell(platform::RecyclingScrollList& list, platform::Object* cellView,
                  int index) override;

    void Awake() override;
    void OnShow(std::function<void()> onCompleted, bool instant) override;

private:
    void LoadPieces();
    void ShowNoDetail();
    void OnClose();

    platform::Ref<CharBase> selected;
    int playerLevel = 0;
};
