#pragma once
// CharItem: an item the hero picks up (a key and the like). It flies to the first lock of its
// kind on the same tower, or goes into the hero's item list.

#include <functional>

#include "data/ItemStack.h"
#include "level/CharBase.h"

class HeroMain;

class CharItem : public PieceClass<CharItem, CharBase> {
public:
    CharItem() { showPower = false; }

    void Show(int power, FloorBase* floor) override;
    void SetUpDefault() override;
    virtual void GetItem(HeroMain* hero, std::function<void()> callback);

protected:
    // Creates a reward label at the piece's position under `parent` (the level controller when
    // null) showing and paying `reward`.
    void PayReward(const ItemStack& reward, platform::Transform* parent);
};
