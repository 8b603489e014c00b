#include "platform/physics/RagdollWorld.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ICollision2DListener.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Ragdoll.h"

namespace platform {

namespace {

constexpr float kGroundHalfLength = 10000;  // units either side of x = 0
constexpr float kMinSolidExtent = 0.001f;   // thinner copies would be degenerate for Box2D
constexpr float kSolidFriction = 0.6f;

const BodyTag* TagOf(b2Fixture* f) {
    return reinterpret_cast<const BodyTag*>(f->GetUserData().pointer);
}

}  // namespace

// Box2D calls these inside a step (and when a body is destroyed): they only count and queue.
class RagdollWorld::Listener : public b2ContactListener, public b2ContactFilter {
public:
    explicit Listener(RagdollWorld& owner) : owner_(owner) {}

    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
        const BodyTag* a = TagOf(fa);
        const BodyTag* b = TagOf(fb);
        if (!a || !b) return false;
        if (a->ragdoll && b->ragdoll) return false;
        const BodyTag* part = a->ragdoll ? a : b->ragdoll ? b : nullptr;
        if (!part) return false;
        const BodyTag* other = part == a ? b : a;
        if (!other->collider) return true;  // the ground
        return Physics2D::LayerInMask(other->collider->layer(), part->ragdoll->collisionMask) &&
               !part->ragdoll->PassesThrough(other->collider);
    }

    void BeginContact(b2Contact* contact) override { Touch(contact, true); }
    void EndContact(b2Contact* contact) override { Touch(contact, false); }

private:
    void Touch(b2Contact* contact, bool begin) {
        const BodyTag* a = TagOf(contact->GetFixtureA());
        const BodyTag* b = TagOf(contact->GetFixtureB());
        if (!a || !b) return;
        if (a->ragdoll && b->collider) owner_.OnTouch(*a, *b, begin);
        if (b->ragdoll && a->collider) owner_.OnTouch(*b, *a, begin);
    }

    RagdollWorld& owner_;
};

RagdollWorld::RagdollWorld()
    : listener_(std::make_unique<Listener>(*this)),
      world_(std::make_unique<b2World>(b2Vec2(0, kDefaultGravity))) {
    world_->SetContactListener(listener_.get());
    world_->SetContactFilter(listener_.get());
    b2BodyDef bd;
    bd.type = b2_staticBody;
    bd.position.Set(0, groundHeight_);
    ground_ = world_->CreateBody(&bd);
    b2EdgeShape edge;
    edge.SetTwoSided(b2Vec2(-kGroundHalfLength, 0), b2Vec2(kGroundHalfLength, 0));
    b2FixtureDef fd;
    fd.shape = &edge;
    fd.friction = kSolidFriction;
    fd.userData.pointer = reinterpret_cast<uintptr_t>(&groundTag_);
    ground_->CreateFixture(&fd);
    solids_.reserve(64);
    ragdolls_.reserve(16);
}

RagdollWorld::~RagdollWorld() {
    // The world frees every body; ragdolls still holding some just forget them.
    for (Ragdoll* r : ragdolls_)
        r->Detach();
    for (auto& s : solids_)
        s->collider->mirrorIndex_ = -1;
    world_->SetContactListener(nullptr);
}

void RagdollWorld::SetGravity(Vector2 gravity) {
    world_->SetGravity({gravity.x, gravity.y});
    WakeAll();
}

void RagdollWorld::WakeAll() {
    // Sleeping figures would not notice a new gravity or a ground moved from under them.
    for (Ragdoll* r : ragdolls_)
        for (auto& p : r->parts_)
            p.body->SetAwake(true);
}

Vector2 RagdollWorld::gravity() const {
    b2Vec2 g = world_->GetGravity();
    return {g.x, g.y};
}

void RagdollWorld::SetGroundHeight(float y) {
    if (y == groundHeight_) return;
    groundHeight_ = y;
    ground_->SetTransform({0, y}, 0);
    WakeAll();
}

void RagdollWorld::SetGroundEnabled(bool enabled) {
    if (enabled == groundEnabled_) return;
    groundEnabled_ = enabled;
    ground_->SetEnabled(enabled);
    WakeAll();
}

void RagdollWorld::Add(Ragdoll* ragdoll) {
    if (std::find(ragdolls_.begin(), ragdolls_.end(), ragdoll) == ragdolls_.end())
        ragdolls_.push_back(ragdoll);
}

void RagdollWorld::Remove(Ragdoll* ragdoll) {
    ragdolls_.erase(std::remove(ragdolls_.begin(), ragdolls_.end(), ragdoll), ragdolls_.end());
    if (ragdolls_.empty()) accumulator_ = 0;
}

void RagdollWorld::Step(float deltaSeconds, const std::vector<Collider2D*>& colliders) {
    if (ragdolls_.empty()) return;
    SyncSolids(colliders);
    accumulator_ += deltaSeconds;
    int steps = 0;
    // A little slack so a frame of exactly 1/60 s (in float) always makes one step.
    while (accumulator_ + 1e-6 >= kFixedStep && steps < kMaxStepsPerFrame) {
        accumulator_ -= kFixedStep;
        ++steps;
        for (Ragdoll* r : ragdolls_)
            r->BeforeFixedStep();
        world_->Step(kFixedStep, 8, 3);
        for (Ragdoll* r : ragdolls_)
            if (r->AfterFixedStep(kFixedStep)) resting_.emplace_back(r);
    }
    if (steps == kMaxStepsPerFrame) accumulator_ = std::fmod(accumulator_, kFixedStep);
    for (Ragdoll* r : ragdolls_) {
        if (!r->passThrough_.empty()) r->ReleaseLeftColliders();
        r->FollowRoot();
    }

    FlushContacts();
    // Index loop: a rest callback may throw or remove ragdolls, but never steps the world.
    for (size_t i = 0; i < resting_.size(); ++i)
        if (Ragdoll* r = resting_[i].Get())
            if (r->isActive() && r->hasComeToRest()) r->ReportRest();
    resting_.clear();
}

// ---- static copies of the solid colliders ----

void RagdollWorld::SyncSolids(const std::vector<Collider2D*>& colliders) {
    for (Collider2D* c : colliders) {
        bool wanted = !c->isTrigger && c->space == Collider2D::kWorldSpace && c->TakesPart();
        if (c->mirrorIndex_ < 0) {
            if (wanted) CreateSolid(c);
            continue;
        }
        if (!wanted) {
            DestroySolid(c->mirrorIndex_);
            continue;
        }
        Solid& s = *solids_[c->mirrorIndex_];
        ColliderShape shape = c->WorldShape();
        bool same = shape.kind == s.shape.kind && shape.center == s.shape.center &&
                    shape.halfX == s.shape.halfX && shape.halfY == s.shape.halfY &&
                    shape.radius == s.shape.radius;
        if (!same) FitSolid(s, shape);
        if (c->layer() != s.layer) {
            s.layer = c->layer();
            for (b2Fixture* f = s.body->GetFixtureList(); f; f = f->GetNext())
                f->Refilter();
        }
    }
}

void RagdollWorld::CreateSolid(Collider2D* collider) {
    auto solid = std::make_unique<Solid>();
    solid->collider = collider;
    solid->layer = collider->layer();
    solid->tag.collider = collider;
    b2BodyDef bd;
    bd.type = b2_staticBody;
    solid->body = world_->CreateBody(&bd);
    FitSolid(*solid, collider->WorldShape());
    collider->mirrorIndex_ = static_cast<int>(solids_.size());
    solids_.push_back(std::move(solid));
}

void RagdollWorld::FitSolid(Solid& s, const ColliderShape& shape) {
    bool sameSize = shape.kind == s.shape.kind && s.body->GetFixtureList() &&
                    shape.halfX.Magnitude() == s.shape.halfX.Magnitude() &&
                    shape.halfY.Magnitude() == s.shape.halfY.Magnitude() &&
                    shape.radius == s.shape.radius;
    s.shape = shape;
    float angle =
        shape.kind == ColliderShape::Kind::Box ? std::atan2(shape.halfX.y, shape.halfX.x) : 0.f;
    s.body->SetTransform({shape.center.x, shape.center.y}, angle);
    // Figures lying on it would otherwise sleep on in mid-air.
    for (b2ContactEdge* e = s.body->GetContactList(); e; e = e->next)
        e->other->SetAwake(true);
    if (sameSize) return;  // moved or turned only

    // A new size: replace the fixture (ends its contacts; they begin again next step).
    while (b2Fixture* f = s.body->GetFixtureList())
        s.body->DestroyFixture(f);
    b2FixtureDef fd;
    fd.friction = kSolidFriction;
    fd.userData.pointer = reinterpret_cast<uintptr_t>(&s.tag);
    if (shape.kind == ColliderShape::Kind::Box) {
        // Kept as a rectangle: a sheared box (rare) is fitted by its two side lengths.
        float hx = shape.halfX.Magnitude(), hy = shape.halfY.Magnitude();
        if (hx < kMinSolidExtent || hy < kMinSolidExtent) return;
        b2PolygonShape box;
        box.SetAsBox(hx, hy);
        fd.shape = &box;
        s.body->CreateFixture(&fd);
    } else {
        if (shape.radius < kMinSolidExtent) return;
        b2CircleShape circle;
        circle.m_radius = shape.radius;
        fd.shape = &circle;
        s.body->CreateFixture(&fd);
    }
}

void RagdollWorld::DestroySolid(int index) {
    std::unique_ptr<Solid> gone = std::move(solids_[index]);
    if (index != static_cast<int>(solids_.size()) - 1) {
        solids_[index] = std::move(solids_.back());
        solids_[index]->collider->mirrorIndex_ = index;
    }
    solids_.pop_back();
    gone->collider->mirrorIndex_ = -1;
    world_->DestroyBody(gone->body);  // ends its touches through the listener
}

void RagdollWorld::ForgetCollider(Collider2D* collider) {
    if (collider->mirrorIndex_ < 0) return;
    DestroySolid(collider->mirrorIndex_);
    FlushContacts();
}

// ---- touches and their reports ----

void RagdollWorld::OnTouch(const BodyTag& part, const BodyTag& solid, bool begin) {
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) {
        return t.ragdoll == part.ragdoll && t.collider == solid.collider;
    });
    if (begin) {
        if (it != touches_.end()) {
            ++it->count;
            return;
        }
        touches_.push_back({part.ragdoll, solid.collider, 1});
        // Parted and touching again before anyone heard of it (a bounce within one frame):
        // one touch goes on. A begin followed by an end is kept: that is a real, short hit.
        for (size_t i = reports_.size(); i > nextReport_; --i) {
            const Report& r = reports_[i - 1];
            if (r.ragdoll.Get() == part.ragdoll && r.collider.Get() == solid.collider) {
                if (!r.begin) {
                    reports_.erase(reports_.begin() + (i - 1));
                    return;
                }
                break;
            }
        }
        reports_.push_back({part.ragdoll, solid.collider, part.part, true});
        return;
    }
    if (it == touches_.end()) return;
    if (--it->count > 0) return;
    touches_.erase(it);
    reports_.push_back({part.ragdoll, solid.collider, part.part, false});
}

void RagdollWorld::FlushContacts() {
    // Re-entrant: a listener that removes a ragdoll or a collider flushes the ends it causes
    // at once, while both sides still exist; every report is delivered exactly once.
    ++flushDepth_;
    while (nextReport_ < reports_.size()) {
        Report report = reports_[nextReport_++];
        Deliver(report);
    }
    if (--flushDepth_ == 0) {
        reports_.clear();
        nextReport_ = 0;
    }
}

void RagdollWorld::Deliver(const Report& report) {
    Ragdoll* ragdoll = report.ragdoll.Get();
    Collider2D* collider = report.collider.Get();
    if (!ragdoll || !collider) return;
    Collision2D collision{collider, ragdoll, report.part};
    Object* sides[2] = {collider->gameObject(), ragdoll->gameObject()};
    for (Object* obj : sides) {
        Ref<Object> objRef(obj);
        for (size_t i = 0;
             objRef && report.ragdoll && report.collider && i < obj->components().size(); ++i) {
            Component* c = obj->components()[i].get();
            if (!c->isActiveAndEnabled() || obj->IsDestroying()) continue;
            auto* listener = dynamic_cast<ICollision2DListener*>(c);
            if (!listener) continue;
            if (report.begin)
                listener->OnCollisionEnter2D(collision);
            else
                listener->OnCollisionExit2D(collision);
        }
        if (sides[0] == sides[1]) break;  // one object carries both: tell it once
    }
}

}  // namespace platform
