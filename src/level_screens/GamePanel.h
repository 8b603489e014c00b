#pragma once
// GamePanel: the in-level HUD frame. Level play tells it which level was loaded and what the
// level's goal is; the buttons, the goal text and the weapon bag come later.

#include "data/CharID.h"
#include "ui/frames/FrameBase.h"

class GamePanel : public platform::Cloneable<GamePanel, FrameBase> {
public:
    void AffterLoadLevel(int level, CharID idCharWin);

    int Level() const { return level; }
    CharID IdCharWin() const { return idCharWin; }

private:
    int level = 0;
    CharID idCharWin = CharID::E_NORMAL;
};
