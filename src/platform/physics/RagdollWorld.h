#pragma once
// The world of thrown figures, kept by Physics2D: Box2D bodies of the active ragdolls, a static
// ground line, and a static copy of every solid world collider (box or circle) so a figure can
// hit a tower. It steps in fixed 1/60 s steps of scaled time, only while a ragdoll is active.
//
// Scale: one world unit is one metre, so the default gravity is (0, -9.81) units/s^2.
// Ragdolls meet the ground and the solid colliders on their `collisionMask` layers, never each
// other nor themselves (hinged parts of a figure would fight their own limits).

#include <memory>
#include <vector>

#include <box2d/box2d.h>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/physics/BodyTag.h"
#include "platform/physics/ColliderShape.h"

namespace platform {

class Collider2D;
class Ragdoll;

class RagdollWorld {
public:
    static constexpr float kFixedStep = 1.f / 60.f;
    static constexpr float kGameScale = 1.f;  // world units per metre
    static constexpr float kDefaultGravity = -9.81f * kGameScale;
    static constexpr int kMaxStepsPerFrame = 20;

    RagdollWorld();
    ~RagdollWorld();
    RagdollWorld(const RagdollWorld&) = delete;
    RagdollWorld& operator=(const RagdollWorld&) = delete;

    void SetGravity(Vector2 gravity);
    Vector2 gravity() const;
    void SetGroundHeight(float y);
    float groundHeight() const { return groundHeight_; }
    void SetGroundEnabled(bool enabled);
    bool groundEnabled() const { return groundEnabled_; }

    // One frame: as many fixed steps as the scaled time allows, then the collision reports
    // and the rest reports.
    void Step(float deltaSeconds, const std::vector<Collider2D*>& colliders);

    b2World& world() { return *world_; }
    int activeRagdolls() const { return static_cast<int>(ragdolls_.size()); }
    int solidCount() const { return static_cast<int>(solids_.size()); }

    // Called by Ragdoll when its bodies are made or gone.
    void Add(Ragdoll* ragdoll);
    void Remove(Ragdoll* ragdoll);
    // A collider stops taking part: its static copy goes, touches report their end.
    void ForgetCollider(Collider2D* collider);
    // Delivers the queued begin/end reports to the ICollision2DListener components.
    void FlushContacts();

private:
    class Listener;
    friend class Listener;
    struct Solid {
        Collider2D* collider = nullptr;
        b2Body* body = nullptr;
        ColliderShape shape;
        int layer = 0;
        BodyTag tag;
    };
    struct Touch {
        Ragdoll* ragdoll;
        Collider2D* collider;
        int count;  // parts touching
    };
    struct Report {
        Ref<Ragdoll> ragdoll;
        Ref<Collider2D> collider;
        int part;
        bool begin;
    };

    void WakeAll();
    void SyncSolids(const std::vector<Collider2D*>& colliders);
    void CreateSolid(Collider2D* collider);
    void DestroySolid(int index);
    static void FitSolid(Solid& solid, const ColliderShape& shape);
    void OnTouch(const BodyTag& part, const BodyTag& solid, bool begin);
    static void Deliver(const Report& report);

    std::unique_ptr<Listener> listener_;
    std::unique_ptr<b2World> world_;
    b2Body* ground_ = nullptr;
    BodyTag groundTag_;
    float groundHeight_ = 0;
    bool groundEnabled_ = true;
    std::vector<std::unique_ptr<Solid>> solids_;
    std::vector<Ragdoll*> ragdolls_;
    std::vector<Touch> touches_;
    std::vector<Report> reports_;
    size_t nextReport_ = 0;
    int flushDepth_ = 0;
    std::vector<Ref<Ragdoll>> resting_;
    double accumulator_ = 0;
};

}  // namespace platform
