#pragma once
// EnemyRagdoll: throws a beaten enemy's figure as a ragdoll, then lets the enemy die.

#include <functional>

#include "platform/core/ChildRef.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/routine/Routine.h"

namespace platform {
class SkeletonRagdoll;
}
class EnemyNormal;

class EnemyRagdoll : public platform::Cloneable<EnemyRagdoll> {
public:
    float waitSeconds = 2;  // from the throw to the callback and the enemy's Die

    EnemyRagdoll() = default;
    EnemyRagdoll(const EnemyRagdoll& other) : Cloneable(other), waitSeconds(other.waitSeconds) {}

    // Switches the figure to its ragdoll and pushes its root body with `force` (x, y) as an
    // acceleration; after waitSeconds `callback`, then the enemy's Die. A figure-less enemy is
    // not thrown but still dies on time.
    void AddForce(platform::Vector3 force, std::function<void()> callback);

    // The figure's ragdoll (null when the enemy has no figure).
    platform::SkeletonRagdoll* SkeletonRagdoll() const;
    // Whether the body is flying now, and where its root body is (world units; the enemy's own
    // position while it is not thrown).
    bool RagdollActive() const;
    platform::Vector2 RootPosition() const;

    template <class V>
    void Fields(V& v) {
        v("waitSeconds", waitSeconds);
    }

private:
    platform::Routine WaitThenDie();

    platform::ChildRef<platform::SkeletonRagdoll> ragdoll{"display"};
    std::function<void()> callback;
};
