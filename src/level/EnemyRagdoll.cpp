#include "level/EnemyRagdoll.h"

#include "platform/core/Object.h"
#include "platform/physics/Ragdoll.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonRagdoll.h"

platform::SkeletonRagdoll* EnemyRagdoll::SkeletonRagdoll() const {
    return GetComponent<platform::SkeletonRagdoll>();
}

bool EnemyRagdoll::RagdollActive() const {
    platform::SkeletonRagdoll* r = SkeletonRagdoll();
    return r && r->isActive();
}

platform::Vector2 EnemyRagdoll::RootPosition() const {
    platform::SkeletonRagdoll* r = SkeletonRagdoll();
    platform::Ragdoll* bodies = r ? r->ragdoll() : nullptr;
    if (bodies && r->isActive()) return bodies->RootPosition();
    platform::Vector3 p = transform().GetPosition();
    return {p.x, p.y};
}
