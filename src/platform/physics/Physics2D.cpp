/*
 * Keeps the one list of colliders that the point probes, the trigger contacts and the ragdoll
 * world all read. A collider stores its own place in that list, so Register and Unregister must
 * keep index and position equal. The constructor hooks one step into the physics phase, which
 * hands the list to the triggers first and the ragdolls second. The static calls act on the
 * service of the current engine, so they need one to exist.
 */
#include "platform/physics/Physics2D.h"

#include "platform/physics/RagdollWorld.h"
#include "platform/time/Time.h"

namespace platform {

Physics2D::Physics2D(Engine& engine) : ragdolls_(std::make_unique<RagdollWorld>()) {
    colliders_.reserve(256);
    engine.AddStep(Phase::Physics, [this] { Step(); });
}

Physics2D::~Physics2D() = default;

void Physics2D::Register(Collider2D* collider) {
    if (collider->registryIndex_ >= 0) return;
    collider->registryIndex_ = static_cast<int>(colliders_.size());
    collider->serial_ = nextSerial_++;
    // When the counter wraps round, 0 is skipped, so no collider is given serial 0.
    if (nextSerial_ == 0) nextSerial_ = 1;
    colliders_.push_back(collider);
}

void Physics2D::Unregister(Collider2D* collider) {
    int index = collider->registryIndex_;
    if (index < 0) return;
    // Erase (not swap) to keep the enable order that OverlapPoint promises.
    colliders_.erase(colliders_.begin() + index);
    // Those behind the gap moved down one. Removing index 2 of 5 rewrites the last two as 2 and 3.
    for (size_t i = index; i < colliders_.size(); ++i)
        colliders_[i]->registryIndex_ = static_cast<int>(i);
    collider->registryIndex_ = -1;
    // Out of every list first, then the callbacks: exits of its trigger contacts and touches.
    triggers_.Forget(collider);
    ragdolls_->ForgetCollider(collider);
}

void Physics2D::Step() {
    triggers_.Step(colliders_);
    ragdolls_->Step(Time::deltaTime(), colliders_);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask, int space) {
    for (Collider2D* c : Instance().colliders_)
        if (c->space == space && LayerInMask(c->layer(), layerMask) && c->TakesPart() &&
            c->OverlapPoint(point))
            return c;
    return nullptr;
}

int Physics2D::OverlapPointAll(Vector2 point, std::vector<Collider2D*>& results, int layerMask,
                               int space) {
    int found = 0;
    for (Collider2D* c : Instance().colliders_)
        if (c->space == space && LayerInMask(c->layer(), layerMask) && c->TakesPart() &&
            c->OverlapPoint(point)) {
            // Earlier contents of `results` stay; the returned count covers this call alone.
            results.push_back(c);
            ++found;
        }
    return found;
}

void Physics2D::SetGravity(Vector2 gravity) {
    Instance().ragdolls_->SetGravity(gravity);
}
Vector2 Physics2D::Gravity() {
    return Instance().ragdolls_->gravity();
}
void Physics2D::SetGroundHeight(float y) {
    Instance().ragdolls_->SetGroundHeight(y);
}
float Physics2D::GroundHeight() {
    return Instance().ragdolls_->groundHeight();
}
void Physics2D::SetGroundEnabled(bool enabled) {
    Instance().ragdolls_->SetGroundEnabled(enabled);
}

}  // namespace platform
