/*
 * Enters the collider in Physics2D when enabled and removes it when disabled, with registryIndex_
 * telling whether it is in.
 */
#include "platform/physics/Collider2D.h"

#include "platform/core/Engine.h"
#include "platform/physics/Physics2D.h"

namespace platform {

Collider2D::Collider2D(const Collider2D& other)
    : Component(other), offset(other.offset), isTrigger(other.isTrigger), space(other.space) {}

int Collider2D::layer() const {
    return gameObject() ? gameObject()->layer : 0;
}

// Registration is tested first, so a collider that never joined does not have its gameObject()
// dereferenced.
bool Collider2D::TakesPart() const {
    return registryIndex_ >= 0 && !IsDestroying() && !gameObject()->IsDestroying();
}

void Collider2D::OnEnable() {
    Engine::Current().GetService<Physics2D>().Register(this);
}

void Collider2D::OnDisable() {
    Engine::Current().GetService<Physics2D>().Unregister(this);
}

}  // namespace platform
