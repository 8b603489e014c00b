/*
 * Turns a description into Box2D bodies joined by hinges, lets the ragdoll world drive them, and
 * reads their poses back for the object and its parts. A non-empty parts_ is what makes the figure
 * active, and most readers fall back to the object or the description without it. In each fixed
 * step the world calls BeforeFixedStep, steps Box2D and calls AfterFixedStep; once the frame's
 * steps are done it releases colliders the figure has left, moves the object and reports rest. The
 * fixtures point into tags_, so that vector must not be resized while bodies exist.
 */
#include "platform/physics/Ragdoll.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/RagdollWorld.h"
#include "platform/system/Log.h"

namespace platform {

namespace {

constexpr float kMinPartSize = 0.02f;  // smaller boxes make the solver unstable

b2Vec2 ToB2(Vector2 v) {
    return {v.x, v.y};
}
Vector2 FromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

bool Finite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// Index of the part named `name`, -1 when none is.
int IndexOf(const std::vector<RagdollPart>& parts, const std::string& name) {
    // With duplicate names the first part wins, so children naming that parent hang from the
    // earliest one.
    for (size_t i = 0; i < parts.size(); ++i)
        if (parts[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace

// parts_ starts empty here, so a copy taken in the middle of a throw is inactive until its own
// Begin.
Ragdoll::Ragdoll(const Ragdoll& other)
    : Cloneable(other),
      description(other.description),
      restSpeed(other.restSpeed),
      restAngularSpeed(other.restAngularSpeed),
      restDuration(other.restDuration),
      restTimeout(other.restTimeout),
      collisionMask(other.collisionMask),
      followRoot(other.followRoot) {}

Ragdoll::~Ragdoll() = default;

bool Ragdoll::Begin() {
    if (isActive()) return true;
    if (!isActiveAndEnabled()) {
        Log::Warning(fmt::format("[Ragdoll] '{}' is not active; it cannot be thrown",
                                 gameObject() ? gameObject()->name : std::string()));
        return false;
    }
    elapsed_ = 0;
    slowFor_ = 0;
    rest_ = RagdollRest::None;
    hasPush_ = false;
    pendingPush_ = {};
    // FollowRoot applies the root's whole motion to this pose every time, so no rounding error
    // builds up from frame to frame.
    objectStartPosition_ = transform().GetPosition();
    objectStartRotation_ = transform().GetRotation();
    return BuildBodies();
}

bool Ragdoll::BuildBodies() {
    RagdollWorld& world = Physics2D::Instance().ragdollWorld();
    b2World& b2 = world.world();
    const std::string& owner = gameObject()->name;

    // A copy, so the corrections below never change the authored description.
    std::vector<RagdollPart> plan = description.parts;
    if (plan.empty()) {
        RagdollPart whole;
        whole.name = "root";
        whole.size = {1, 1};
        plan.push_back(whole);
    }

    // The figure's local space to the world; a mirrored figure (negative scale) turns its
    // hinge limits the other way round.
    Affine m = transform().LocalToWorld();
    // A negative determinant means the axes are flipped: scale (-1, 1) without rotation gives -1 *
    // 1 - 0 = -1.
    bool mirrored = m.a * m.d - m.b * m.c < 0;

    // Both vectors get their full size before the loop. Each fixture keeps the address of its tag,
    // and growing tags_ later would leave those addresses dangling.
    parts_.resize(plan.size());
    tags_.resize(plan.size());
    for (size_t i = 0; i < plan.size(); ++i) {
        RagdollPart& p = plan[i];
        if (!(p.size.x >= kMinPartSize) || !(p.size.y >= kMinPartSize)) {
            Log::Warning(fmt::format("[Ragdoll] '{}' part '{}' has size {}x{}; using at least {}",
                                     owner, p.name, p.size.x, p.size.y, kMinPartSize));
            // A negative size keeps its magnitude, so -0.5 becomes 0.5; a smaller magnitude than
            // the minimum is raised to it.
            p.size = {std::max(std::fabs(p.size.x), kMinPartSize),
                      std::max(std::fabs(p.size.y), kMinPartSize)};
        }
        if (!Finite(p.position) || !Finite(p.anchor) || !std::isfinite(p.rotation) ||
            !std::isfinite(p.lowerAngle) || !std::isfinite(p.upperAngle)) {
            Log::Warning(
                fmt::format("[Ragdoll] '{}' part '{}' has a number that is not finite; "
                            "using 0",
                            owner, p.name));
            if (!Finite(p.position)) p.position = {};
            if (!Finite(p.anchor)) p.anchor = {};
            if (!std::isfinite(p.rotation)) p.rotation = 0;
            if (!std::isfinite(p.lowerAngle)) p.lowerAngle = 0;
            if (!std::isfinite(p.upperAngle)) p.upperAngle = 0;
        }
        // Written as a negated test so that NaN is caught along with zero and negative values.
        if (!(p.density > 0)) {
            Log::Warning(fmt::format("[Ragdoll] '{}' part '{}' has density {}; using 1", owner,
                                     p.name, p.density));
            p.density = 1;
        }
        // The part's own axes are carried through the object's transform. Their lengths then hold
        // the scale and their direction the world angle: width 0.5 under scale 2 gives a half
        // width of 2 * 0.5 * 0.5 = 0.5.
        float r = p.rotation * Mathf::Deg2Rad;
        Vector2 along = m.ApplyVector({std::cos(r), std::sin(r)});
        Vector2 across = m.ApplyVector({-std::sin(r), std::cos(r)});
        // The minimum is applied again because a small object scale can shrink a part that was
        // large enough in local space.
        float halfWidth = std::max(along.Magnitude() * p.size.x * 0.5f, kMinPartSize * 0.5f);
        float halfHeight = std::max(across.Magnitude() * p.size.y * 0.5f, kMinPartSize * 0.5f);

        b2BodyDef bd;
        bd.type = b2_dynamicBody;
        bd.position = ToB2(m.Apply(Vector3(p.position)));
        bd.angle = std::atan2(along.y, along.x);
        bd.linearDamping = description.linearDamping;
        bd.angularDamping = description.angularDamping;
        b2Body* body = b2.CreateBody(&bd);

        b2PolygonShape box;
        box.SetAsBox(halfWidth, halfHeight);
        b2FixtureDef fd;
        fd.shape = &box;
        fd.density = p.density;
        fd.friction = description.friction;
        fd.restitution = Mathf::Clamp01(description.restitution);
        tags_[i] = {this, static_cast<int>(i), nullptr};
        fd.userData.pointer = reinterpret_cast<uintptr_t>(&tags_[i]);
        body->CreateFixture(&fd);
        // The start pose is read back from the new body, in radians, and PartMotion measures from
        // it.
        parts_[i] = {body, FromB2(body->GetPosition()), body->GetAngle(), {halfWidth, halfHeight}};
    }

    // Hinges need a second pass, since a part may be listed before its parent and both bodies must
    // exist. The root at index 0 gets none.
    for (size_t i = 1; i < plan.size(); ++i) {
        const RagdollPart& p = plan[i];
        int parent = IndexOf(plan, p.parent);
        // A part that names itself is treated like one whose parent is unknown, because a hinge
        // needs two different bodies.
        if (parent < 0 || parent == static_cast<int>(i)) {
            Log::Warning(
                fmt::format("[Ragdoll] '{}' part '{}' has no parent '{}'; hung from the root",
                            owner, p.name, p.parent));
            parent = 0;
        }
        // Limits given in the wrong order are swapped, as Box2D expects the lower one first.
        float lower = std::min(p.lowerAngle, p.upperAngle) * Mathf::Deg2Rad;
        float upper = std::max(p.lowerAngle, p.upperAngle) * Mathf::Deg2Rad;
        // Mirroring negates both angles and therefore also swaps them: -10..45 becomes -45..10.
        if (mirrored) {
            float mirroredLower = -upper;
            upper = -lower;
            lower = mirroredLower;
        }
        b2RevoluteJointDef jd;
        // Initialize takes the bodies' present angles as the hinge's zero, which is why the limits
        // count from the starting pose.
        jd.Initialize(parts_[parent].body, parts_[i].body, ToB2(m.Apply(Vector3(p.anchor))));
        jd.enableLimit = true;
        jd.lowerAngle = lower;
        jd.upperAngle = upper;
        jd.collideConnected = false;
        b2.CreateJoint(&jd);
    }
    // This needs the bodies in place and must come before the first step, or the figure would
    // collide at once with the floor it stands in.
    FindStartOverlaps();
    world.Add(this);
    return true;
}

// Gathers just the kind of collider the ragdoll world makes solid. The figure's own tree is left
// out because PassesThrough handles it for the whole throw, while entries in this list are dropped
// as soon as the figure is clear of them.
void Ragdoll::FindStartOverlaps() {
    passThrough_.clear();
    for (Collider2D* c : Physics2D::Instance().colliders())
        if (!c->isTrigger && c->space == Collider2D::kWorldSpace && c->TakesPart() &&
            !c->transform().IsChildOf(&transform()) && OverlapsAnyPart(*c))
            passThrough_.emplace_back(c);
}

bool Ragdoll::OverlapsAnyPart(const Collider2D& collider) const {
    ColliderShape shape = collider.WorldShape();
    for (const Part& p : parts_) {
        // The box is rebuilt from the body's current pose, so the same test serves at Begin and
        // later in the throw. `across` is `along` turned a quarter left: at 90 degrees they are
        // (0, 1) and (-1, 0).
        float a = p.body->GetAngle();
        Vector2 along{std::cos(a), std::sin(a)};
        Vector2 across{-along.y, along.x};
        ColliderShape box = ColliderShape::Box(FromB2(p.body->GetPosition()), along * p.halfSize.x,
                                               across * p.halfSize.y);
        if (box.Overlaps(shape)) return true;
    }
    return false;
}

// The contact filter asks this while Box2D is stepping, so it only reads. During a throw the list
// can only shrink, and a collider that has become solid stays so until the next Begin.
bool Ragdoll::PassesThrough(const Collider2D* collider) const {
    if (collider->transform().IsChildOf(&transform())) return true;
    for (const Ref<Collider2D>& c : passThrough_)
        if (c.Get() == collider) return true;
    return false;
}

void Ragdoll::ReleaseLeftColliders() {
    bool released = false;
    // The index advances only past entries that are kept, since erasing moves the next one into
    // the same slot. Colliders that are gone or no longer take part are dropped as well.
    for (size_t i = 0; i < passThrough_.size();) {
        Collider2D* c = passThrough_[i].Get();
        if (c && c->TakesPart() && OverlapsAnyPart(*c)) {
            ++i;
            continue;
        }
        passThrough_.erase(passThrough_.begin() + i);
        released = true;
    }
    // Pairs the filter refused are only asked again once their fixtures are refiltered.
    if (released)
        for (Part& p : parts_)
            for (b2Fixture* f = p.body->GetFixtureList(); f; f = f->GetNext())
                f->Refilter();
}

// Leaves the world's list first so the figure is not stepped again. Exit listeners can run before
// this returns.
void Ragdoll::Remove() {
    if (!isActive()) return;
    RagdollWorld& world = Physics2D::Instance().ragdollWorld();
    world.Remove(this);
    // Destroying a body ends its contacts (and its joints); the world queues those ends.
    std::vector<Part> parts;
    // Emptying parts_ before any body is destroyed makes the figure inactive, so a listener
    // calling Remove again returns at the first line. tags_ stays as it is, because the contact
    // ends raised by DestroyBody still read it.
    parts.swap(parts_);
    for (Part& p : parts)
        world.world().DestroyBody(p.body);
    hasPush_ = false;
    passThrough_.clear();
    world.FlushContacts();
}

// With parts_ empty, a later Remove returns before it reaches for the world.
void Ragdoll::Detach() {
    parts_.clear();
}

void Ragdoll::OnDisable() {
    Remove();
}

void Ragdoll::AddAccelerationPush(Vector2 acceleration) {
    if (!isActive()) {
        Log::Warning(fmt::format("[Ragdoll] '{}' is pushed before Begin; the push is ignored",
                                 gameObject() ? gameObject()->name : std::string()));
        return;
    }
    // Pushes made before the next fixed step add up: (0, 300) and then (60, 0) act as (60, 300).
    pendingPush_ += acceleration;
    hasPush_ = true;
    // A new throw: its rest is reported afresh.
    rest_ = RagdollRest::None;
    // The timeout counts from this push, not from Begin.
    elapsed_ = 0;
    slowFor_ = 0;
}

void Ragdoll::BeforeFixedStep() {
    if (!hasPush_) return;
    // Only the root receives the force; the other parts are pulled along by their hinges. The call
    // also wakes the body, since a sleeping one would ignore it.
    b2Body* root = parts_[0].body;
    // Box2D clears forces after every step, so the push lasts exactly this one.
    root->ApplyForceToCenter(ToB2(pendingPush_ * root->GetMass()), true);
    // Cleared at once, so a frame that makes several fixed steps applies the push in the first of
    // them only.
    pendingPush_ = {};
    hasPush_ = false;
    slowFor_ = 0;
}

// Returns true only in the step where rest is first found, which gives one report per throw.
// Simulated time goes on counting afterwards.
bool Ragdoll::AfterFixedStep(float dt) {
    elapsed_ += dt;
    if (rest_ != RagdollRest::None) return false;
    bool asleep = true;
    float fastest = 0, fastestTurn = 0;
    for (const Part& p : parts_) {
        asleep = asleep && !p.body->IsAwake();
        fastest = std::max(fastest, p.body->GetLinearVelocity().Length());
        fastestTurn = std::max(fastestTurn, std::fabs(p.body->GetAngularVelocity()));
    }
    // Sleep needs every body asleep; a single waking part sends the decision to the speed test.
    if (asleep) {
        rest_ = RagdollRest::Asleep;
    } else {
        bool slow = fastest < restSpeed && fastestTurn * Mathf::Rad2Deg < restAngularSpeed;
        // The slow time must be unbroken. A duration of 0.5 s takes about 30 slow steps in a row,
        // and one fast step starts it again from 0.
        slowFor_ = slow ? slowFor_ + dt : 0;
        if (slow && slowFor_ >= restDuration)
            rest_ = RagdollRest::Slow;
        else if (elapsed_ >= restTimeout)
            rest_ = RagdollRest::TimedOut;
    }
    return rest_ != RagdollRest::None;
}

void Ragdoll::FollowRoot() {
    if (!followRoot || !isActive()) return;
    Affine motion = PartMotion(0);
    // The object turns about the root body, not about itself. With the object at (0, 0) and the
    // root at (0, 1), a quarter turn left of the root in place puts the object at (1, 1). Depth is
    // kept, as the bodies know only x and y.
    Vector3 moved = motion.Apply(objectStartPosition_);
    moved.z = transform().GetPosition().z;
    transform().SetPosition(moved);
    // Box2D does not wrap body angles, so two full turns add 720 degrees here.
    float turned = (parts_[0].body->GetAngle() - parts_[0].startRotation) * Mathf::Rad2Deg;
    transform().SetRotation(objectStartRotation_ + turned);
}

void Ragdoll::ReportRest() {
    if (!onRest) return;
    auto callback = onRest;  // the callback may replace itself
    callback();
}

// An inactive figure has no parts, so every index gives null; the pose readers below rely on that
// to choose their fallback.
const Ragdoll::Part* Ragdoll::PartAt(int index) const {
    if (index < 0 || index >= partCount()) return nullptr;
    return &parts_[index];
}

Vector2 Ragdoll::RootPosition() const {
    if (!isActive()) return transform().GetPosition();
    return FromB2(parts_[0].body->GetPosition());
}

float Ragdoll::RootRotation() const {
    if (!isActive()) return transform().GetRotation();
    return parts_[0].body->GetAngle() * Mathf::Rad2Deg;
}

Vector2 Ragdoll::RootVelocity() const {
    return isActive() ? FromB2(parts_[0].body->GetLinearVelocity()) : Vector2{};
}

float Ragdoll::RootMass() const {
    return isActive() ? parts_[0].body->GetMass() : 0.f;
}

// Searches the description rather than the bodies, so it works before Begin. The single box built
// for an empty description has no entry there and is reached by index 0.
int Ragdoll::FindPart(std::string_view name) const {
    for (size_t i = 0; i < description.parts.size(); ++i)
        if (description.parts[i].name == name) return static_cast<int>(i);
    return -1;
}

Vector2 Ragdoll::PartPosition(int index) const {
    if (const Part* p = PartAt(index)) return FromB2(p->body->GetPosition());
    // Before Begin the description supplies the pose, placed by the object's current transform; an
    // index it lacks gives (0, 0).
    if (index >= 0 && index < static_cast<int>(description.parts.size()))
        return transform().TransformPoint(Vector3(description.parts[index].position));
    return {};
}

float Ragdoll::PartRotation(int index) const {
    if (const Part* p = PartAt(index)) return p->body->GetAngle() * Mathf::Rad2Deg;
    if (index >= 0 && index < static_cast<int>(description.parts.size()))
        return transform().GetRotation() + description.parts[index].rotation;
    return 0.f;
}

Affine Ragdoll::PartMotion(int index) const {
    const Part* p = PartAt(index);
    if (!p) return {};
    // Scale is left at one on both poses because it already went into the box sizes, which keeps
    // the result a pure turn and shift.
    Affine now = Affine::TRS(Vector3(FromB2(p->body->GetPosition())),
                             p->body->GetAngle() * Mathf::Rad2Deg, Vector3::One());
    Affine start =
        Affine::TRS(Vector3(p->startPosition), p->startRotation * Mathf::Rad2Deg, Vector3::One());
    // The inverse takes a world point into the part's starting frame and `now` brings it back out.
    // A part that moved from (1, 0) to (1, 3) without turning carries (2, 0) to (2, 3).
    return now * start.Inverse();
}

}  // namespace platform
