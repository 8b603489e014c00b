#pragma once
// HeroTourch: turns the player's finger into hero moves (drag onto a floor, flick to deal with
// the faced piece).

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class HeroMain;

class HeroTourch : public platform::Cloneable<HeroTourch> {
public:
    void Init(HeroMain* hero);
    bool IsBeingHold() const { return isBeingHold; }

    template <class V>
    void Fields(V& /*v*/) {}

private:
    platform::Ref<HeroMain> hero;
    bool isBeingHold = false;
};
