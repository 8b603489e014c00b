/*
 * Shows one piece in a reusable cell and routes the presses on it. LibraryFrame::FillCell calls
 * Show whenever a row is filled, so Show sets the lock, icon and mark afresh instead of relying on
 * what the cell held before. A press on an unlocked cell hands the view itself to the frame's
 * ShowDetail, while a press on the lock just sends a notice.
 */
#include "meta/library/LibraryView.h"

#include <fmt/format.h>

#include "level/LevelServices.h"
#include "meta/library/LibraryFrame.h"
#include "platform/core/Object.h"
#include "platform/render/Sprites.h"
#include "ui/kit/ButtonWiring.h"

void LibraryView::Awake() {
    ScreenKit::OnClick(this, btn_Select, &LibraryView::OnSelect);
    ScreenKit::OnClick(this, btn_UnLock, &LibraryView::OnUnLock);
}

void LibraryView::Show(LibraryFrame* frame, CharBase* piece, int playerLevel) {
    // A frame already held is kept on later fillings.
    if (!libraryFrame) libraryFrame = frame;
    charBase = piece;
    if (!piece) {
        unLock = false;
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    // Both levels count from zero: a piece with unlock level 4 opens at saved Level 4, which the
    // notice in OnUnLock calls level 5.
    unLock = playerLevel >= piece->LvlUnLock();
    if (platform::Image* image = icon.Get(this))
        image->sprite = piece->Icon().empty() ? platform::Sprites::Placeholder()
                                              : platform::Sprites::Load(piece->Icon());
    if (platform::Image* lock = img_Lock.Get(this)) lock->gameObject()->SetActive(!unLock);
    LibraryFrame* owner = libraryFrame.Get();
    // Set both ways, as a reused cell may still carry the mark of its former piece.
    SetSelected(owner && owner->SelectedPiece() == piece);
}

void LibraryView::SetSelected(bool selected) {
    if (platform::Object* mark = selectedMark.Get(this)) mark->SetActive(selected);
}

void LibraryView::OnSelect() {
    LibraryFrame* frame = libraryFrame.Get();
    if (!unLock || !charBase || !frame) return;
    frame->ShowDetail(this);
}

void LibraryView::OnUnLock() {
    CharBase* piece = charBase.Get();
    if (!piece) return;
    // Levels show one-based.
    LevelServices::Notify(fmt::format("Unlock level {}", piece->LvlUnLock() + 1));
}
