#pragma once
// Ragdoll: a figure thrown as physical bodies. Begin() builds the parts of `description` at
// the object's current pose in the ragdoll world (gravity, a ground line, the solid world
// colliders), AddAccelerationPush() throws it, and Remove() hands it back to its animation.
// Units are world units and seconds; the world steps in fixed 1/60 s steps of scaled time.
//
// A figure never hits the colliders of its own object tree (its probes and hit boxes), and
// passes out of the solid colliders it overlaps at Begin (the floor it stood in) before they
// become solid to it.
//
// While active, the root body (the first part) and every part can be read each frame. When
// the figure has come to rest (every body asleep, or all slower than the thresholds for
// `restDuration`, or `restTimeout` simulated seconds passed) `onRest` runs, once per throw.

#include <functional>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/physics/BodyTag.h"
#include "platform/physics/RagdollDescription.h"

class b2Body;

namespace platform {

class Collider2D;

enum class RagdollRest { None, Asleep, Slow, TimedOut };

class Ragdoll : public Cloneable<Ragdoll> {
public:
    Ragdoll() = default;
    // A copy keeps the authored settings, never bodies, state or the callback.
    Ragdoll(const Ragdoll& other);
    ~Ragdoll() override;

    RagdollDescription description;
    float restSpeed = 0.05f;       // units per second, every part
    float restAngularSpeed = 5.f;  // degrees per second, every part
    float restDuration = 0.5f;     // seconds below both thresholds
    float restTimeout = 10.f;      // simulated seconds after Begin or the last push
    int collisionMask = -1;        // layers of the solid colliders the parts hit (all)
    bool followRoot = false;       // move the object with the root body while active
    std::function<void()> onRest;

    // Builds the bodies at the current pose; false (logged) on an inactive or disabled
    // component. Calling it while active changes nothing.
    bool Begin();
    // Back to animation: the bodies go; touches in progress report their end.
    void Remove();
    bool isActive() const { return !parts_.empty(); }

    // Pushes the root body with mass x acceleration for exactly the next fixed step (the
    // change of velocity is acceleration x 1/60 s whatever the mass). Ignored (logged) when
    // not active. A push starts a new throw: rest is watched (and reported) again.
    void AddAccelerationPush(Vector2 acceleration);

    // The root body; when not active, the object's own position and rotation.
    Vector2 RootPosition() const;
    float RootRotation() const;  // degrees
    Vector2 RootVelocity() const;
    float RootMass() const;

    int partCount() const { return static_cast<int>(parts_.size()); }
    int FindPart(std::string_view name) const;  // index in the description, -1 when unknown
    // World pose of a part; when not active, where the description places it on the object.
    Vector2 PartPosition(int part) const;
    float PartRotation(int part) const;  // degrees
    // The rigid motion that takes the part from its pose at Begin to its pose now: a bone that
    // was drawn at world map W is drawn at PartMotion(i) * W. Identity when not active.
    Affine PartMotion(int part) const;

    RagdollRest restState() const { return rest_; }
    bool hasComeToRest() const { return rest_ != RagdollRest::None; }
    float simulatedSeconds() const { return elapsed_; }

    void OnDisable() override;

private:
    friend class RagdollWorld;
    struct Part {
        b2Body* body = nullptr;
        Vector2 startPosition;
        float startRotation = 0;  // radians
        Vector2 halfSize;
    };

    bool BuildBodies();
    void FindStartOverlaps();
    bool OverlapsAnyPart(const Collider2D& collider) const;
    // Whether the parts go through this solid collider now (asked by the contact filter).
    bool PassesThrough(const Collider2D* collider) const;
    // Colliders the figure has left become solid to it.
    void ReleaseLeftColliders();
    void BeforeFixedStep();
    bool AfterFixedStep(float dt);  // true when it has just come to rest
    void FollowRoot();
    void ReportRest();
    void Detach();  // the world is going away: forget the bodies without touching them
    const Part* PartAt(int index) const;

    std::vector<Part> parts_;
    std::vector<BodyTag> tags_;                 // one per part, addressed by the fixtures
    std::vector<Ref<Collider2D>> passThrough_;  // overlapped at Begin, not yet left
    Vector2 pendingPush_;
    bool hasPush_ = false;
    Vector3 objectStartPosition_;
    float objectStartRotation_ = 0;
    float elapsed_ = 0;
    float slowFor_ = 0;
    RagdollRest rest_ = RagdollRest::None;
};

}  // namespace platform
