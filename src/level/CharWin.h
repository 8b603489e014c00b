#pragma once
// CharWin: a goal piece (the princess, a treasure). Reaching it wins the level at once.

#include <functional>
#include <string>
#include <vector>

#include "level/CharBase.h"

class HeroMain;

class CharWin : public PieceClass<CharWin, CharBase> {
public:
    CharWin() { showPower = false; }

    std::string desWin;  // the level goal text
    std::vector<std::string> win{"win"};
    std::string soundActive = "sounds/goal";

    const std::string& DesWin() const { return desWin; }
    void Show(int power, FloorBase* floor) override;
    void SetUpDefault() override;
    // Celebrates, then `callback`; true: the level is won.
    virtual bool GetWin(HeroMain* heroMain, std::function<void()> callback);

    template <class V>
    void Fields(V& v) {
        CharBase::Fields(v);
        v("desWin", desWin);
        v("win", win);
        v("soundActive", soundActive);
    }
};
