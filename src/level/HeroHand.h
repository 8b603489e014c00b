#pragma once
// HeroHand: holds the sprite of a weapon in the hero's hand.

#include "data/CharID.h"
#include "platform/core/Component.h"

class HeroHand : public platform::Cloneable<HeroHand> {
public:
    ::CharID CharID() const { return charID; }

    template <class V>
    void Fields(V& /*v*/) {}

private:
    ::CharID charID = ::CharID::NONE;
};
