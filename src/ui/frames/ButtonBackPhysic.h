#pragma once
// ButtonBackPhysic: the device back key (Escape) steps back from the top frame of the frame
// stack, as ButtonBack does.

#include "platform/core/Component.h"

class ButtonBackPhysic : public platform::Cloneable<ButtonBackPhysic> {
public:
    void Update() override;
};
