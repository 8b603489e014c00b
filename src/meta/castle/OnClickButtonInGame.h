#pragma once
// OnClickButtonInGame: presses the world buttons (ButtonInGame) a touch goes down on. It probes
// the touch's world point against the colliders on `layer` every frame a touch goes down.

#include "meta/castle/CastleLayers.h"
#include "platform/core/Component.h"

class OnClickButtonInGame : public platform::Cloneable<OnClickButtonInGame> {
public:
    int layer = 1 << CastleLayers::BUTTON;

    void Update() override;
};
