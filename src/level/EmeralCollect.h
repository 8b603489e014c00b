/*
 * A pickup taken in one step: GetItem plays the sound, pays, destroys the piece and then runs the
 * callback, with no animation to wait for.
 */
#pragma once
// EmeralCollect: an emerald; taking it pays one key.

#include "level/CharItem.h"

class EmeralCollect : public PieceClass<EmeralCollect, CharItem> {
public:
    std::string soundActive = "sounds/emerald";

    void Show(int power, FloorBase* floor) override;
    void SetUpDefault() override;
    void GetItem(HeroMain* hero, std::function<void()> callback) override;

    template <class V>
    void Fields(V& v) {
        CharItem::Fields(v);
        v("soundActive", soundActive);
    }
};
