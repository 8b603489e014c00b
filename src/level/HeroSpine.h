#pragma once
// HeroSpine: the hero's animation set on top of SpineBase (runs, blows, hits, drops, the grow of
// the boss finale) and his skins and skin colour.

#include <string>

#include "level/SpineBase.h"

class HeroSpine : public platform::Cloneable<HeroSpine, SpineBase> {
public:
    std::string animScale = "grow";

    // The grow animation's name (the boss finale plays it).
    const std::string& AnimScale() const { return animScale; }
    // Turns the figure's ghost trail on (whatever `enable` says).
    void SetGold(bool enable);
};
