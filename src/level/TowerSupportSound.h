#pragma once
// TowerSupportSound: a knock when a thrown figure stops touching this object's solid collider.

#include <string>

#include "platform/core/Component.h"
#include "platform/physics/ICollision2DListener.h"

class TowerSupportSound : public platform::Cloneable<TowerSupportSound>,
                          public platform::ICollision2DListener {
public:
    std::string soundCollider = "sounds/thud";

    void OnCollisionExit2D(const platform::Collision2D& collision) override;
};
