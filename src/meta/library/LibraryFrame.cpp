/*
 * Fills a recycled list with the catalogue's pieces, three to a row, and keeps one of them
 * selected. OnShow loads and sorts the pieces before it reloads the list, because Rows and
 * FillCell both read lstData. A press on an open cell comes back from LibraryView::OnSelect to
 * ShowDetail. The selection is held in two parts: `selected` is the piece and outlasts scrolling,
 * while cur_View is the cell that shows it at the moment and is dropped when that cell is reused.
 */
#include "meta/library/LibraryFrame.h"

#include <algorithm>

#include "data/DataManager.h"
#include "foundation/singleton/SceneLookup.h"
#include "level/LevelServices.h"
#include "meta/library/LibraryFloor.h"
#include "meta/library/LibraryView.h"
#include "platform/core/Object.h"
#include "platform/render/Sprites.h"
#include "ui/kit/ButtonWiring.h"

void LibraryFrame::Awake() {
    FrameBase::Awake();
    ScreenKit::OnClick(this, btn_Close, &LibraryFrame::OnClose);
}

void LibraryFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    FrameBase::OnShow(std::move(onCompleted), instant);
    PlayerData* player = LevelServices::Player();
    // Without player data the level is 0, so pieces with an unlock level above 0 stay locked.
    playerLevel = player ? player->Level : 0;
    LoadPieces();
    // Cleared before Reload: the cells filled there ask SelectedPiece whether to mark themselves,
    // and a piece left from the last showing would be marked beside an empty detail panel.
    selected = nullptr;
    cur_View = nullptr;
    ShowNoDetail();
    if (platform::RecyclingScrollList* list = myScroller.Get(this)) {
        if (platform::Object* row = libraryFloorPref.Get(this)) list->cellTemplate = row;
        list->SetDataSource(this);
        list->Reload();
        list->ScrollToTop();
        platform::Object* first = list->GetCellView(0);
        LibraryFloor* row = first ? first->GetComponent<LibraryFloor>() : nullptr;
        // Goes through OnSelect rather than ShowDetail so that its lock check applies: a locked
        // first piece leaves the detail panel empty.
        if (LibraryView* view = row ? row->Cell(0) : nullptr) view->OnSelect();
    }
}

void LibraryFrame::LoadPieces() {
    lstData.clear();
    DataManager* data = SceneLookup::Find<DataManager>();
    if (!data) return;
    for (const auto& templ : data->LstCharBase())
        if (auto* piece = dynamic_cast<CharBase*>(templ.Get())) lstData.emplace_back(piece);
    // The comparison dereferences both entries, which holds because the cast above lets no null
    // into lstData.
    std::stable_sort(lstData.begin(), lstData.end(),
                     [](const auto& a, const auto& b) { return a->LvlUnLock() < b->LvlUnLock(); });
}

void LibraryFrame::ShowDetail(LibraryView* view) {
    CharBase* piece = view ? view->charBase.Get() : nullptr;
    if (!piece) return;
    // cur_View is null when the selected piece's cell was reused for another piece; there is then
    // no old mark to remove.
    if (LibraryView* before = cur_View.Get(); before && before != view) before->SetSelected(false);
    cur_View = view;
    selected = piece;
    view->SetSelected(true);
    if (platform::Image* image = icon.Get(this)) {
        image->sprite = piece->Image().empty() ? platform::Sprites::Placeholder()
                                               : platform::Sprites::Load(piece->Image());
        image->gameObject()->SetActive(true);
    }
    if (platform::Text* name = txt_Name.Get(this)) name->SetText(piece->NameChar());
    if (platform::Text* text = txt_Description.Get(this)) text->SetText(piece->Description());
}

void LibraryFrame::ShowNoDetail() {
    if (platform::Image* image = icon.Get(this)) image->gameObject()->SetActive(false);
    if (platform::Text* name = txt_Name.Get(this)) name->SetText("");
    if (platform::Text* text = txt_Description.Get(this)) text->SetText("");
}

int LibraryFrame::GetNumberOfCells(platform::RecyclingScrollList&) {
    return Rows();
}

float LibraryFrame::GetCellSize(platform::RecyclingScrollList&, int) {
    return hightCell;
}

void LibraryFrame::FillCell(platform::RecyclingScrollList&, platform::Object* cellView, int index) {
    LibraryFloor* row = cellView ? cellView->GetComponent<LibraryFloor>() : nullptr;
    if (!row) return;
    for (int k = 0; k < LibraryFloor::CELLS; ++k) {
        LibraryView* view = row->Cell(k);
        if (!view) continue;
        // Row 2, cell 1 is entry 7. With 8 pieces Rows() gives (8 + 2) / 3 = 3, and the last cell
        // of row 2 asks for entry 8, past the end, so it gets null and is hidden.
        size_t entry = static_cast<size_t>(index * LibraryFloor::CELLS + k);
        CharBase* piece = entry < lstData.size() ? lstData[entry].Get() : nullptr;
        // A reused view that showed the selected piece no longer does.
        if (cur_View.Get() == view && piece != selected.Get()) cur_View = nullptr;
        view->Show(this, piece, playerLevel);
        // After scrolling back the piece may sit in a different view, and ShowDetail must unmark
        // that one at the next selection.
        if (piece && piece == selected.Get()) cur_View = view;
    }
}

void LibraryFrame::OnClose() {
    Hide();
}
