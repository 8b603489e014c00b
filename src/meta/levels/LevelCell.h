#pragma once
// LevelCell: one level of the level list, a round button with the level's number (shown from
// 1): green with a check mark when passed, gold for the current level, grey with a lock when
// locked. A press asks the list it sits in to play the level.

#include "meta/levels/LevelEntry.h"
#include "platform/core/ChildRef.h"
#include "platform/render/Sprite.h"
#include "platform/screen/Button.h"
#include "platform/screen/Image.h"
#include "platform/screen/Text.h"
#include "ui/frame_stack/View.h"

class LevelCell : public platform::Cloneable<LevelCell, Vesko::Engine::UI::View<LevelEntry>> {
public:
    platform::Sprite passedFace, currentFace, lockedFace;
    platform::ChildRef<platform::Text> txt_Level{"Number"};
    platform::ChildRef<platform::Object> ic_Check{"Check"};
    platform::ChildRef<platform::Object> ic_Lock{"Lock"};

    // Builds a cell (object "Cell{index}") under a row template.
    static platform::Object* Build(platform::Object* row, int index, float x);

    void Awake() override;
    void Show() override;

private:
    void OnPress();
};
