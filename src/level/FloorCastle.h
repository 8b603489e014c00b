#pragma once
// FloorCastle: a room of the castle. Neighbouring rooms share their walls, so a room counts
// one wall thickness less than its picture in each direction, and an emptied room stays in
// place (the castle never closes its gaps).

#include <bit>

#include "level/FloorEnemy.h"

class FloorCastle : public platform::Cloneable<FloorCastle, FloorEnemy> {
public:
    // Wall thickness in world units; the exact single-precision value the castle art is
    // measured with.
    static constexpr float sizeWall = std::bit_cast<float>(0x3E04403Cu);

    float HightFloor() const override;
    float WithFloor() const override;
    // Only lets the hero go: no removal when empty.
    void HeroComeOut() override;
};
