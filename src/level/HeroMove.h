#pragma once
// HeroMove: the hero's drop onto a floor (from above, landing with a puff of smoke).

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class HeroMove : public platform::Cloneable<HeroMove> {
public:
    float speed = 4;                        // world units per second
    platform::Vector3 distanDown{0, 2, 0};  // where the drop starts, relative to its end

    template <class V>
    void Fields(V& v) {
        v("speed", speed);
    }
};
