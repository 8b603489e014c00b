#pragma once
// FloorHero: a floor that only creates the hero from its data.

#include "level/FloorBase.h"

class FloorHero : public platform::Cloneable<FloorHero, FloorBase> {
public:
    void Show(const ::FloorData& fData, TowerCS* tower) override;
};
