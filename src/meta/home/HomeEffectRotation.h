#pragma once
// HomeEffectRotation: a piece that turns in about its upright axis, from edge-on (-90 degrees)
// to facing the player. The screen is flat, so the turn is drawn as the piece's width
// shrinking to cos(angle) of its own.

#include "meta/home/HomeEffectBase.h"

class HomeEffectRotation : public platform::Cloneable<HomeEffectRotation, HomeEffectBase> {
public:
    static constexpr float HIDDEN_ANGLE = -90;

    float timeRotaiton = 0.5f;  // seconds

    // Degrees about the upright axis; 0 faces the player.
    float Angle() const { return angle; }

    void Show() override;
    void Hide() override;

private:
    void SetAngle(float degrees);

    float angle = 0;
    float restWidthScale = 0;  // the piece's own x scale, read on the first turn
};
