/*
 * Gives each component its handle and instance id, and passes changes of the enabled flag on to
 * the engine.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/Object.h"

namespace platform {

namespace {
// Negated on use: the first component gets -1, the next -2.
int nextComponentId = 1;
}

Component::Component() : handle_(HandleTable::Acquire()), instanceId_(-(nextComponentId++)) {}

Component::Component(const Component& other)
    : handle_(HandleTable::Acquire()),
      instanceId_(-(nextComponentId++)),
      enabled_(other.enabled_) {}

Component::~Component() {
    HandleTable::Release(handle_);
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // Here only the flag changes; Engine::ActivateComponent reads it when it next runs for this
    // component.
    if (!owner_ || !owner_->activeInHierarchy() || destroying_) return;
    Engine& engine = Engine::Current();
    if (value)
        engine.ActivateComponent(this);
    else
        engine.DeactivateComponent(this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroying_ && owner_ && owner_->activeInHierarchy();
}

}  // namespace platform
