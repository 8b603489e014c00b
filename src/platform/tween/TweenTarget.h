#pragma once
// What a tween animates: an object (or its transform, the same target) or a component. The
// tween dies silently once its target is destroyed or marked for destruction, and
// Tweens::Kill(target) finds it.

#include <cstddef>

#include "platform/core/Handle.h"

namespace platform {

class Object;
class Component;
class Transform;

class TweenTarget {
public:
    TweenTarget() = default;
    TweenTarget(std::nullptr_t) {}
    TweenTarget(const Object* object);
    TweenTarget(const Object& object) : TweenTarget(&object) {}
    TweenTarget(const Component* component);
    TweenTarget(const Component& component) : TweenTarget(&component) {}
    TweenTarget(const Transform* transform);
    TweenTarget(const Transform& transform) : TweenTarget(&transform) {}

    bool IsSet() const { return handle_.index != 0; }
    // Set, not destroyed and not about to be.
    bool Alive() const;
    bool operator==(const TweenTarget& other) const { return handle_ == other.handle_; }

private:
    Handle handle_;
    const Object* object_ = nullptr;
    const Component* component_ = nullptr;
};

}  // namespace platform
