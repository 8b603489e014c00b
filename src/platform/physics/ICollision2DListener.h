#pragma once
// Implemented by components that want to know when a thrown figure (a ragdoll) starts or stops
// touching a solid collider. Delivered to the enabled listeners of the collider's object and
// of the ragdoll's object; one begin and one end per touch, however many parts take part.

namespace platform {

class Collider2D;
class Ragdoll;

struct Collision2D {
    Collider2D* collider = nullptr;  // the solid collider
    Ragdoll* ragdoll = nullptr;      // the figure touching it
    int part = -1;                   // the ragdoll part that began (or last ended) the touch
};

class ICollision2DListener {
public:
    virtual ~ICollision2DListener() = default;
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
};

}  // namespace platform
