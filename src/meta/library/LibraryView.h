#pragma once
// LibraryView: one cell of the library, a piece's icon. A piece is locked until the player's
// level reaches its unlock level: then a lock covers the cell, and pressing it tells the level
// that unlocks the piece. Pressing an unlocked cell shows the piece in the detail panel.

#include "level/CharBase.h"
#include "platform/core/ChildRef.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/screen/Button.h"
#include "platform/screen/Image.h"

class LibraryFrame;

class LibraryView : public platform::Cloneable<LibraryView> {
public:
    platform::ChildRef<platform::Image> icon{"Select/Icon"};
    platform::ChildRef<platform::Image> img_Lock{"Lock"};
    platform::ChildRef<platform::Button> btn_Select{"Select"};
    platform::ChildRef<platform::Button> btn_UnLock{"Lock"};
    platform::ChildRef<platform::Object> selectedMark{"Selected"};  // optional
    platform::Ref<CharBase> charBase;
    bool unLock = false;
    platform::Ref<LibraryFrame> libraryFrame;

    // Shows `piece` (null: an empty cell, hidden) for the player at `playerLevel`.
    void Show(LibraryFrame* frame, CharBase* piece, int playerLevel);
    void SetSelected(bool selected);
    void OnSelect();
    void OnUnLock();

    void Awake() override;
};
