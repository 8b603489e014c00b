#include "platform/tween/TweenTarget.h"

#include "platform/core/Object.h"

namespace platform {

TweenTarget::TweenTarget(const Object* object) : object_(object) {
    if (object) handle_ = object->GetHandle();
}

TweenTarget::TweenTarget(const Component* component) : component_(component) {
    if (component) handle_ = component->GetHandle();
}

TweenTarget::TweenTarget(const Transform* transform)
    : TweenTarget(transform ? transform->gameObject() : nullptr) {}

bool TweenTarget::Alive() const {
    // The pointers are only read once the handle proves the target still exists.
    if (!HandleTable::Alive(handle_)) return false;
    if (object_) return !object_->IsDestroying();
    const Object* owner = component_->gameObject();
    return !component_->IsDestroying() && !(owner && owner->IsDestroying());
}

}  // namespace platform
