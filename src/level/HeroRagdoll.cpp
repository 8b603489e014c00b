/*
 * Throws the hero's figure through its skeleton ragdoll and calls back after a wait that runs even
 * when there is no ragdoll to throw.
 */
#include "level/HeroRagdoll.h"

#include "platform/physics/Ragdoll.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonRagdoll.h"

platform::SkeletonRagdoll* HeroRagdoll::SkeletonRagdoll() const {
    return ragdoll.Get(this);
}

bool HeroRagdoll::Thrown() const {
    platform::SkeletonRagdoll* r = SkeletonRagdoll();
    return r && r->isActive() && r->ragdoll();
}

platform::Vector2 HeroRagdoll::RootPosition() const {
    if (Thrown()) return SkeletonRagdoll()->ragdoll()->RootPosition();
    platform::Vector3 p = transform().GetPosition();
    return {p.x, p.y};
}

void HeroRagdoll::AddForce(platform::Vector3 force, std::function<void()> callback_) {
    callback = std::move(callback_);
    // Box2D bodies carry no movement constraints to lift: the throw is free in x, y and turn.
    if (platform::SkeletonRagdoll* r = SkeletonRagdoll()) r->Throw({force.x, force.y});
    // A new throw restarts the wait; its callback has already replaced a pending one, which is
    // then dropped uncalled.
    StopAllRoutines();
    StartRoutine(WaitThenCall());
}

platform::Routine HeroRagdoll::WaitThenCall() {
    co_await platform::WaitSeconds{waitSeconds};
    // Taken out of the field before it runs, so the callback may itself start another throw.
    if (auto done = std::move(callback)) done();
}
