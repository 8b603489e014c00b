#pragma once
// HomeEffectMove: a piece that slides in from off its resting place. Hidden, it stands at its
// resting anchored position mirrored: across the anchor in x (flipX), and across it at twice
// the distance in y (flipY), so a piece hung from the top or bottom edge clears the screen
// even when it is taller than its distance from the edge. Shown, it slides back at `speed`.

#include "meta/home/HomeEffectBase.h"
#include "platform/core/Math.h"

class HomeEffectMove : public platform::Cloneable<HomeEffectMove, HomeEffectBase> {
public:
    static constexpr float FLIP_Y_FACTOR = -2;

    platform::Vector2 orgAnchoPos;  // resting anchored position (RecordRest)
    float speed = 800;              // canvas units per second
    bool flipX = false;
    bool flipY = false;

    // Takes the piece's present anchored position as its resting one; the template calls it
    // once the piece is laid out.
    void RecordRest();
    platform::Vector2 HiddenPosition() const;

    void Show() override;
    void Hide() override;
};
