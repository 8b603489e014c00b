#pragma once
// HeroRagdoll: throws the beaten hero's figure as a ragdoll (an enemy's final blow), then
// reports back once he has flown for a while.

#include <functional>

#include "platform/core/ChildRef.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/routine/Routine.h"

namespace platform {
class SkeletonRagdoll;
}

class HeroRagdoll : public platform::Cloneable<HeroRagdoll> {
public:
    float waitSeconds = 3;  // from the throw to the callback

    HeroRagdoll() = default;
    HeroRagdoll(const HeroRagdoll& other) : Cloneable(other), waitSeconds(other.waitSeconds) {}

    // Switches the figure to its ragdoll, pushes the root body with `force` (x, y) as an
    // acceleration (whatever the mass), then `callback` after waitSeconds.
    void AddForce(platform::Vector3 force, std::function<void()> callback);
    platform::SkeletonRagdoll* SkeletonRagdoll() const;
    // Whether the figure flies now, and where its root body is (world units; the hero's own
    // position while he is not thrown).
    bool Thrown() const;
    platform::Vector2 RootPosition() const;

    template <class V>
    void Fields(V& v) {
        v("waitSeconds", waitSeconds);
    }

private:
    platform::Routine WaitThenCall();

    platform::ChildRef<platform::SkeletonRagdoll> ragdoll{"display"};
    std::function<void()> callback;
};
