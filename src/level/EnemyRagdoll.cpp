/*
 * Throws a beaten enemy's figure and times the death that follows. AddForce stores the callback,
 * throws the ragdoll if there is one and starts WaitThenDie, which runs the callback and then the
 * enemy's Die. The remaining methods report whether the ragdoll is active and where it is.
 */
#include "level/EnemyRagdoll.h"

#include "level/EnemyNormal.h"
#include "platform/core/Object.h"
#include "platform/physics/Ragdoll.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonRagdoll.h"
#include "platform/system/Log.h"

void EnemyRagdoll::AddForce(platform::Vector3 force, std::function<void()> callback_) {
    callback = std::move(callback_);
    // Box2D bodies carry no movement constraints to lift: the throw is free in x, y and turn.
    if (platform::SkeletonRagdoll* r = SkeletonRagdoll()) r->Throw({force.x, force.y});
    platform::Log::Debug("Enemy Die");
    // A second throw during the wait starts the wait afresh. Its callback has already replaced the
    // first one, which then never runs.
    StopAllRoutines();
    StartRoutine(WaitThenDie());
}

platform::Routine EnemyRagdoll::WaitThenDie() {
    co_await platform::WaitSeconds{waitSeconds};
    if (auto done = std::move(callback)) done();
    if (auto* enemy = GetComponent<EnemyNormal>()) enemy->Die();
}

platform::SkeletonRagdoll* EnemyRagdoll::SkeletonRagdoll() const {
    return ragdoll.Get(this);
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
