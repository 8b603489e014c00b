#pragma once
// ChestCS: a treasure-chest goal. It opens, pays 10 coins, and then the level is won.

#include "level/CharWin.h"

class ChestCS : public PieceClass<ChestCS, CharWin> {
public:
    std::string beforWin = "win";

    bool GetWin(HeroMain* heroMain, std::function<void()> callback) override;

    template <class V>
    void Fields(V& v) {
        CharWin::Fields(v);
        v("beforWin", beforWin);
    }
};
