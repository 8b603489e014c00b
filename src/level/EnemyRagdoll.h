#pragma once
// EnemyRagdoll: throws a beaten enemy's figure as a ragdoll, then lets the enemy die.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {
class SkeletonRagdoll;
}

class EnemyRagdoll : public platform::Cloneable<EnemyRagdoll> {
public:
    // The figure's ragdoll on this object (null when the enemy has no figure).
    platform::SkeletonRagdoll* SkeletonRagdoll() const;
    // Whether the body is flying now, and where its root body is (world units).
    bool RagdollActive() const;
    platform::Vector2 RootPosition() const;
};
