#pragma once
// Collider2D: the shape of an object for point probes, trigger contacts and, when solid, for
// thrown figures to hit. A collider takes part while it is enabled on an active object; its
// layer is the object's layer and its geometry follows the object's transform.

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/ColliderShape.h"

namespace platform {

class Collider2D : public Component {
public:
    // The space of world objects. Screen code gives each canvas an id of its own, so screen
    // elements (placed in canvas units) never meet world colliders or each other's canvases.
    static constexpr int kWorldSpace = 0;

    Vector2 offset;          // centre of the shape in the object's local space
    bool isTrigger = false;  // triggers report enter/exit and are never hit by thrown figures
    int space = kWorldSpace;

    int layer() const;
    // The geometry now, from the object's transform (position, rotation and scale).
    virtual ColliderShape WorldShape() const = 0;
    bool OverlapPoint(Vector2 point) const { return WorldShape().Contains(point); }
    // Enabled on an active object and not being destroyed.
    bool TakesPart() const;

    // Join and leave the physics; a subclass overriding these calls them.
    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider2D() = default;
    // A copy keeps the authored fields only, never the registration.
    Collider2D(const Collider2D& other);

private:
    friend class Physics2D;
    friend class TriggerContacts;
    friend class RagdollWorld;
    int registryIndex_ = -1;  // position in the list of colliders taking part; -1 when out
    uint32_t serial_ = 0;     // new each time the collider joins; keys its trigger pairs
    int mirrorIndex_ = -1;    // its static body in the ragdoll world; -1 when it has none
};

}  // namespace platform
