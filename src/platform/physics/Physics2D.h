#pragma once
// Physics2D: the engine service behind colliders. It keeps the colliders taking part (in the
// order they were enabled), answers point probes, and in the physics phase of every frame
// reports trigger contacts and then steps the ragdoll world.

#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/TriggerContacts.h"

namespace platform {

class RagdollWorld;

class Physics2D : public Service {
public:
    static constexpr int kAllLayers = -1;  // every bit of a layer mask (layers 0..31)

    explicit Physics2D(Engine& engine);
    ~Physics2D() override;

    // The first collider (in enable order) of a layer in `layerMask` whose shape contains the
    // point: a probe of length zero. Triggers count. Null when there is none.
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = kAllLayers,
                                    int space = Collider2D::kWorldSpace);
    // Every such collider, appended to `results` in the same order; returns how many.
    static int OverlapPointAll(Vector2 point, std::vector<Collider2D*>& results,
                               int layerMask = kAllLayers, int space = Collider2D::kWorldSpace);
    static bool LayerInMask(int layer, int layerMask) {
        return layer >= 0 && layer < 32 && ((static_cast<unsigned>(layerMask) >> layer) & 1u);
    }

    // The world of thrown figures: gravity in units per second squared and the ground line.
    static void SetGravity(Vector2 gravity);
    static Vector2 Gravity();
    static void SetGroundHeight(float y);
    static float GroundHeight();
    static void SetGroundEnabled(bool enabled);

    static Physics2D& Instance() { return Engine::Current().GetService<Physics2D>(); }
    const std::vector<Collider2D*>& colliders() const { return colliders_; }
    const TriggerContacts& triggers() const { return triggers_; }
    RagdollWorld& ragdollWorld() { return *ragdolls_; }

private:
    friend class Collider2D;
    void Register(Collider2D* collider);
    void Unregister(Collider2D* collider);
    void Step();

    std::vector<Collider2D*> colliders_;
    uint32_t nextSerial_ = 1;
    TriggerContacts triggers_;
    std::unique_ptr<RagdollWorld> ragdolls_;
};

}  // namespace platform
