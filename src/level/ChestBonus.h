#pragma once
// ChestBonus: a chest of the bonus level. Opening it plays its animation and pays 10 coins.
// While the hero runs past in action, a chest he reaches opens by itself.

#include "level/CharItem.h"

class ChestBonus : public PieceClass<ChestBonus, CharItem> {
public:
    std::string win = "open", beforWin = "win";
    std::string soundActive = "sounds/chest_open";
    float reachDistance = 0.3f;  // how close the running hero must come to open it
    bool open = false;

    bool Open() const { return open; }
    void Show(int power, FloorBase* floor) override;
    void GetItem(HeroMain* hero, std::function<void()> callback) override;
    // Stands in for the chest's trigger: opens when a hero in action reaches it.
    void Update() override;

    template <class V>
    void Fields(V& v) {
        CharItem::Fields(v);
        v("win", win);
        v("beforWin", beforWin);
        v("soundActive", soundActive);
    }
};
