// Thrown figures: the one-step push, gravity and the ground, coming to rest, hinge limits, and
// touches of solid colliders reported once.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Harness.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/ICollision2DListener.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Ragdoll.h"
#include "platform/physics/RagdollWorld.h"
#include "platform/system/Log.h"
#include "platform/time/Time.h"

using namespace platform;

namespace {

// Throws jointed figures with the Ragdoll component and checks their flight, landing, touches,
// hinges and return to the object. MakeFigure sets up the object and its description, a test may
// then adjust options, and Begin starts the simulation; pushes come after Begin, and harness
// frames drive the motion until the figure reports rest or time runs out. TouchRecorder sits on
// figures and solids alike, so one touch can be counted from both sides. Gravity, ground and time
// scale are set through static calls, not per figure.
class TouchRecorder : public Cloneable<TouchRecorder>, public ICollision2DListener {
public:
    int begins = 0, ends = 0;
    // Overwritten by enter and exit alike, so it holds the latest report of either kind; the
    // counters tell which it was.
    Collision2D last;
    void OnCollisionEnter2D(const Collision2D& c) override {
        ++begins;
        last = c;
    }
    void OnCollisionExit2D(const Collision2D& c) override {
        ++ends;
        last = c;
    }
};

// Position and anchor are both in the figure's space, not relative to the parent part. An empty
// parent name marks the root, and the angles are hinge limits in degrees.
RagdollPart Part(const char* name, const char* parent, Vector2 size, Vector2 position,
                 Vector2 anchor, float lower = -45, float upper = 45) {
    RagdollPart p;
    p.name = name;
    p.parent = parent;
    p.size = size;
    p.position = position;
    p.anchor = anchor;
    p.lowerAngle = lower;
    p.upperAngle = upper;
    return p;
}

// A small figure about 2 units tall, its origin at the hips.
RagdollDescription Figure() {
    // The torso is centred at 0.4 and 0.8 tall, so it spans y 0 to 0.8: the head hinges at its top
    // edge and the legs at its bottom edge. It is listed first, which makes it part 0, the index
    // used below for the root's motion.
    RagdollDescription d;
    d.parts = {
        Part("torso", "", {0.4f, 0.8f}, {0, 0.4f}, {}),
        Part("head", "torso", {0.3f, 0.3f}, {0, 0.95f}, {0, 0.8f}, -30, 30),
        Part("armL", "torso", {0.12f, 0.5f}, {-0.28f, 0.5f}, {-0.25f, 0.75f}, -120, 120),
        Part("armR", "torso", {0.12f, 0.5f}, {0.28f, 0.5f}, {0.25f, 0.75f}, -120, 120),
        Part("legL", "torso", {0.15f, 0.6f}, {-0.1f, -0.3f}, {-0.1f, 0}, -60, 60),
        Part("legR", "torso", {0.15f, 0.6f}, {0.1f, -0.3f}, {0.1f, 0}, -60, 60),
    };
    return d;
}

class RagdollTest : public ::testing::Test {
protected:
    // Begin is left to the caller, so that mask, timeout, scale or followRoot can still be set
    // beforehand. The description is taken by value, and the caller's own copy stays usable.
    Ragdoll* MakeFigure(Vector2 position, RagdollDescription description = Figure()) {
        Object* o = h.scene().Create("figure");
        o->transform().localPosition = position;
        auto* r = o->AddComponent<Ragdoll>();
        r->description = std::move(description);
        o->AddComponent<TouchRecorder>();
        return r;
    }
    // The name matters where a test later looks the object up by it. The recorder shares the
    // object with the collider, so tests reach it through the returned pointer.
    BoxCollider2D* MakeSolid(const char* name, Vector2 position, Vector2 size, int layer = 0) {
        Object* o = h.scene().Create(name);
        o->layer = layer;
        o->transform().localPosition = position;
        o->AddComponent<BoxCollider2D>()->size = size;
        o->AddComponent<TouchRecorder>();
        return o->GetComponent<BoxCollider2D>();
    }
    // Measures part centres, not outlines, so a part lying flat counts with its middle. With no
    // parts it returns 1e9.
    static float LowestPoint(const Ragdoll* r) {
        float lowest = 1e9f;
        for (int i = 0; i < r->partCount(); ++i)
            lowest = std::min(lowest, r->PartPosition(i).y);
        return lowest;
    }
    Harness h;
};

}  // namespace

TEST_F(RagdollTest, PushedFigureFliesLeftAndUpThenComesToRestOnTheGround) {
    Ragdoll* r = MakeFigure({0, 1});
    int rests = 0;
    r->onRest = [&] { ++rests; };
    ASSERT_TRUE(r->Begin());
    r->AddAccelerationPush({-700, 700});
    h.RunFrames(1);
    // A push of 700 over one step of 1/60 second gives about 11.7 units a second, so a bound of 1
    // checks the direction and leaves room for gravity and damping.
    EXPECT_LT(r->RootVelocity().x, -1);
    EXPECT_GT(r->RootVelocity().y, 1);

    float highest = r->RootPosition().y;
    ASSERT_TRUE(h.RunUntil(
        [&] {
            // Sampled inside the wait, as the peak is long past once the figure lies still.
            highest = std::max(highest, r->RootPosition().y);
            return r->hasComeToRest();
        },
        15));
    EXPECT_GT(highest, 2.f);
    EXPECT_LT(r->RootPosition().x, -1.f);
    // Separates a figure that settled from one whose waiting time ran out.
    EXPECT_NE(r->restState(), RagdollRest::TimedOut);
    // Lying on the ground line (height 0), nothing sunk through it.
    EXPECT_LT(r->RootPosition().y, 0.6f);
    EXPECT_GT(LowestPoint(r), -0.05f);
    // Further frames at rest must not call onRest a second time.
    h.RunFrames(60);
    EXPECT_EQ(rests, 1);

    // Each part's motion carries its start pose onto its pose now.
    for (int i = 0; i < r->partCount(); ++i) {
        // PartMotion works on world points as they were at Begin, so the object's position (0, 1)
        // is added to the figure-space one: the torso starts at (0, 1.4).
        Vector2 start = r->description.parts[i].position + Vector2{0, 1};
        Vector2 moved = r->PartMotion(i).Apply(Vector3(start));
        EXPECT_NEAR(moved.x, r->PartPosition(i).x, 1e-3f) << i;
        EXPECT_NEAR(moved.y, r->PartPosition(i).y, 1e-3f) << i;
    }
}

TEST_F(RagdollTest, PushChangesVelocityByAccelerationTimesOneStepWhateverTheMass) {
    // With gravity, ground and damping all out of the way, the push is the one thing left that can
    // change the velocity.
    Physics2D::SetGravity({0, 0});
    Physics2D::SetGroundEnabled(false);
    for (float density : {1.f, 8.f}) {
        SCOPED_TRACE(density);
        RagdollDescription one;
        one.parts = {Part("body", "", {1, 1}, {}, {})};
        // The body is 1 x 1, so its mass grows eightfold between the two runs while the expected
        // velocity stays at about 11.7 on each axis. A push treated as a force would fail the
        // second run.
        one.parts[0].density = density;
        one.linearDamping = 0;
        Ragdoll* r = MakeFigure({0, 0}, one);
        ASSERT_TRUE(r->Begin());
        r->AddAccelerationPush({-700, 700});
        h.RunFrames(1);
        EXPECT_NEAR(r->RootVelocity().x, -700 * RagdollWorld::kFixedStep, 1e-3f);
        EXPECT_NEAR(r->RootVelocity().y, 700 * RagdollWorld::kFixedStep, 1e-3f);
        h.RunFrames(5);  // the push is spent: no further change
        EXPECT_NEAR(r->RootVelocity().x, -700 * RagdollWorld::kFixedStep, 1e-3f);
        // Destroyed without calling Remove first: the object's end has to take the figure out of
        // the ragdoll world too, which the count after the loop checks.
        Object::DestroyImmediate(r->gameObject());
    }
    EXPECT_EQ(Physics2D::Instance().ragdollWorld().activeRagdolls(), 0);
}

TEST_F(RagdollTest, GravityAndTimeScaleDriveTheFall) {
    Physics2D::SetGroundEnabled(false);
    Physics2D::SetGravity({0, -20});
    // The empty braces make a default RagdollDescription; they do not fall back to Figure().
    Ragdoll* r = MakeFigure({0, 0}, {});
    ASSERT_TRUE(r->Begin());
    // With g = 20 and 60 steps the sum is 20 / 3600 * 1830 = 10.17, a little more than the exact
    // 10, which the tolerance of 0.3 covers.
    h.RunFor(1);
    // Semi-implicit Euler at 60 steps: y = -g * dt^2 * n(n+1)/2, close to -g/2 after one second.
    EXPECT_NEAR(r->RootPosition().y, -10.f, 0.3f);
    Time::SetTimeScale(0);
    Vector2 frozen = r->RootPosition();
    // Frames keep running at time scale 0, but no simulation step may come of them, so the
    // position is compared exactly.
    h.RunFrames(30);
    EXPECT_EQ(r->RootPosition(), frozen);
    Time::SetTimeScale(1);
}

TEST_F(RagdollTest, DroppedOntoASolidColliderReportsOneBeginAndOneEnd) {
    // The tower's top is at y = 1 and it spans x -6 to -2. The figure's feet start at 4 - 0.6 =
    // 3.4, so it falls 2.4 units before it lands.
    BoxCollider2D* tower = MakeSolid("tower", {-4, 0.5f}, {4, 1});
    auto* towerHears = tower->GetComponent<TouchRecorder>();
    Ragdoll* r = MakeFigure({-4, 4});
    auto* figureHears = r->GetComponent<TouchRecorder>();
    ASSERT_TRUE(r->Begin());
    ASSERT_TRUE(h.RunUntil([&] { return r->hasComeToRest(); }, 15));
    // Lying still must neither end the touch nor begin it anew.
    h.RunFrames(30);
    // Several parts rest on the tower; it is still one touch.
    EXPECT_GT(LowestPoint(r), 0.95f);
    EXPECT_EQ(towerHears->begins, 1);
    EXPECT_EQ(towerHears->ends, 0);
    EXPECT_EQ(towerHears->last.collider, tower);
    EXPECT_EQ(towerHears->last.ragdoll, r);
    EXPECT_GE(towerHears->last.part, 0);
    EXPECT_EQ(figureHears->begins, 1);

    r->Remove();  // back to animation while touching: the touch ends
    // No frame has run since Remove, so the end is delivered within that call, to both sides.
    EXPECT_EQ(towerHears->ends, 1);
    EXPECT_EQ(figureHears->ends, 1);
    h.RunFrames(5);
    EXPECT_EQ(towerHears->begins, 1);
    EXPECT_EQ(towerHears->ends, 1);
}

TEST_F(RagdollTest, TouchEndsOnceWhenTheColliderGoesOrMoves) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, since the lambdas capture nothing and get the
        // collider as an argument.
        void (*leave)(BoxCollider2D*);
    };
    const Case cases[] = {
        {"deactivated", [](BoxCollider2D* c) { c->gameObject()->SetActive(false); }},
        {"destroyed", [](BoxCollider2D* c) { Object::Destroy(c->gameObject()); }},
        {"made a trigger", [](BoxCollider2D* c) { c->isTrigger = true; }},
        {"moved away", [](BoxCollider2D* c) { c->transform().localPosition.x += 50; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoxCollider2D* tower = MakeSolid("tower", {0, 0.5f}, {4, 1});
        Ragdoll* r = MakeFigure({0, 2.5f});
        auto* figureHears = r->GetComponent<TouchRecorder>();
        ASSERT_TRUE(r->Begin());
        // The collider may leave only once the touch has begun; otherwise there would be no end to
        // report.
        ASSERT_TRUE(h.RunUntil([&] { return figureHears->begins == 1; }, 5));
        h.RunFrames(10);
        c.leave(tower);
        // Nothing tells the figure directly that the tower changed, so the end may come with the
        // next steps.
        h.RunFrames(10);
        EXPECT_EQ(figureHears->begins, 1);
        EXPECT_EQ(figureHears->ends, 1);
        Object::DestroyImmediate(r->gameObject());
        // Looked up by name because in the destroyed case the tower pointer is no longer valid
        // here.
        if (Object* t = h.engine().FindObject("tower")) Object::DestroyImmediate(t);
        h.RunFrames(1);
    }
}

TEST_F(RagdollTest, ThrownIntoATowerItStopsThere) {
    BoxCollider2D* tower = MakeSolid("tower", {-3, 3}, {1, 6});
    Ragdoll* r = MakeFigure({0, 1});
    ASSERT_TRUE(r->Begin());
    // 2000 over one step is about 33 units a second, or 0.55 units per step, more than half the
    // width of the tower, which spans x -3.5 to -2.5. The figure must not skip through it between
    // steps.
    r->AddAccelerationPush({-2000, 300});
    float leftmost = 0;
    ASSERT_TRUE(h.RunUntil(
        [&] {
            for (int i = 0; i < r->partCount(); ++i)
                leftmost = std::min(leftmost, r->PartPosition(i).x);
            // The furthest left is tracked over the whole flight, so a part that went in and was
            // pushed back out would still show.
            return r->hasComeToRest();
        },
        15));
    EXPECT_GT(leftmost, -2.5f);  // the tower's right face
    EXPECT_GE(tower->GetComponent<TouchRecorder>()->begins, 1);
}

TEST_F(RagdollTest, CollisionMaskAndTriggersLetTheFigureThrough) {
    BoxCollider2D* otherLayer = MakeSolid("floor", {0, 2}, {4, 0.5f}, 4);
    BoxCollider2D* trigger = MakeSolid("zone", {0, 1}, {4, 0.5f});
    trigger->isTrigger = true;
    Ragdoll* r = MakeFigure({0, 4});
    // Clears bit 4 and leaves the other layers solid. The zone is on layer 0, still in the mask,
    // so it is being a trigger that lets the figure through there.
    r->collisionMask = ~(1 << 4);
    ASSERT_TRUE(r->Begin());
    ASSERT_TRUE(h.RunUntil([&] { return r->hasComeToRest(); }, 15));
    // The zone's underside is at 0.75, so a lowest point under 0.5 means the figure got past both
    // boxes.
    EXPECT_LT(LowestPoint(r), 0.5f);  // down on the ground
    EXPECT_EQ(otherLayer->GetComponent<TouchRecorder>()->begins, 0);
    EXPECT_EQ(trigger->GetComponent<TouchRecorder>()->begins, 0);
}

TEST_F(RagdollTest, OwnCollidersAndTheFloorItStoodInDoNotJamTheFigure) {
    // The figure's own probe box, and a solid floor box it stands in when thrown.
    Ragdoll* r = MakeFigure({0, 1.6f});
    // A solid box around the hips on a child of the figure's own object. It must not count as an
    // obstacle, although its layer is not masked out.
    auto* probe = r->gameObject()->CreateChild("probe")->AddComponent<BoxCollider2D>();
    probe->size = {1, 2};
    // The floor spans y 2 to 3. The torso starts at 1.6 to 2.4 with the head above it, so both
    // begin inside the floor.
    BoxCollider2D* floor = MakeSolid("floor", {0, 2.5f}, {3, 1});
    auto* floorHears = floor->GetComponent<TouchRecorder>();
    ASSERT_TRUE(r->Begin());
    ASSERT_TRUE(h.RunUntil([&] { return r->hasComeToRest(); }, 15));
    EXPECT_LT(LowestPoint(r), 0.5f);  // fell out of the floor, down to the ground
    // An overlap that exists at the start is not reported as a touch, neither while it lasts nor
    // when it ends.
    EXPECT_EQ(floorHears->begins, 0);
    EXPECT_EQ(r->GetComponent<TouchRecorder>()->begins, 0);

    // Once left, the floor is solid to the figure: thrown up, it hits the floor's underside.
    r->AddAccelerationPush({0, 3000});
    float highest = 0;
    // The figure was already at rest before this push, so rest alone could end the wait at once;
    // asking for the touch as well prevents that.
    h.RunUntil(
        [&] {
            highest = std::max(highest, r->RootPosition().y);
            return floorHears->begins > 0 && r->hasComeToRest();
        },
        15);
    EXPECT_GE(floorHears->begins, 1);
    EXPECT_LT(highest, 2.f);  // the floor's bottom face
}

TEST_F(RagdollTest, HingeLimitsHoldAndFollowAMirroredFigure) {
    // A heavy block with a light arm stretched out sideways: the arm may only rise (0..30
    // degrees upward), so gravity cannot make it droop, whichever way the figure faces.
    for (float facing : {1.f, -1.f}) {
        SCOPED_TRACE(facing);
        RagdollDescription d;
        // The arm starts level, exactly at its lower limit of 0, hinged at the block's side at
        // (0.5, 0.9). Its weight pulls it against that limit the whole time.
        d.parts = {Part("block", "", {1, 1}, {0, 0.5f}, {}),
                   Part("arm", "block", {1, 0.2f}, {1.0f, 0.9f}, {0.5f, 0.9f}, 0, 30)};
        // Makes the block heavy enough that the arm's pull does not tip it over.
        d.parts[0].density = 20;
        Ragdoll* r = MakeFigure({0, 0.01f}, d);
        // Set before Begin, which lays out the parts from the object's transform. Facing -1
        // mirrors the figure, so the limits must swap sides as well: 0..30 becomes -30..0.
        r->transform().localScale = {facing, 1, 1};
        ASSERT_TRUE(r->Begin());
        EXPECT_NEAR(r->PartPosition(1).x, facing * 1.0f, 1e-4f);
        ASSERT_TRUE(h.RunUntil([&] { return r->hasComeToRest(); }, 15));
        // The arm's angle against the block, less the angle it was described with, leaves just the
        // bend. DeltaAngle takes the short way round, so 359 to 1 counts as 2, not -358.
        float bend = Mathf::DeltaAngle(r->PartRotation(0), r->PartRotation(1)) -
                     Mathf::DeltaAngle(0, r->description.parts[1].rotation);
        EXPECT_NEAR(bend, 0, 3);
        // The hinge keeps the arm attached at its anchor.
        Vector2 anchorOnArm = r->PartMotion(1).Apply(Vector3(facing * 0.5f, 0.91f));
        // 0.91 is the anchor height 0.9 plus the object's start height 0.01. Both parts must carry
        // this one start point to the same place.
        Vector2 anchorOnBlock = r->PartMotion(0).Apply(Vector3(facing * 0.5f, 0.91f));
        EXPECT_LT(Vector2::Distance(anchorOnArm, anchorOnBlock), 0.02f);
        Object::DestroyImmediate(r->gameObject());
    }
}

TEST_F(RagdollTest, RestReportsTimeOutWhenTheFigureNeverSettles) {
    Physics2D::SetGroundEnabled(false);  // falls for ever
    Ragdoll* r = MakeFigure({0, 0}, {});
    r->restTimeout = 0.5f;
    ASSERT_TRUE(r->Begin());
    // 0.45 is just short of the timeout of 0.5, and the further 0.1 takes it past.
    h.RunFor(0.45);
    EXPECT_FALSE(r->hasComeToRest());
    h.RunFor(0.1);
    EXPECT_EQ(r->restState(), RagdollRest::TimedOut);
}

TEST_F(RagdollTest, FollowRootCarriesTheObject) {
    Ragdoll* r = MakeFigure({0, 1});
    r->followRoot = true;
    r->transform().localPosition.z = 3;  // depth is kept
    ASSERT_TRUE(r->Begin());
    r->AddAccelerationPush({-700, 700});
    h.RunFor(0.5);
    // The root (torso) sits 0.4 above the object's origin at the start.
    Vector2 rootStart = r->PartMotion(0).Apply(Vector3(0, 1.4f));
    EXPECT_NEAR(rootStart.x, r->RootPosition().x, 1e-3f);
    Vector3 at = r->transform().GetPosition();
    // The object's origin started at (0, 1) and moves rigidly with the torso: when the torso
    // turns, the origin swings round it and does not simply stay 0.4 below.
    Vector2 originNow = r->PartMotion(0).Apply(Vector3(0, 1));
    EXPECT_NEAR(at.x, originNow.x, 1e-3f);
    EXPECT_NEAR(at.y, originNow.y, 1e-3f);
    EXPECT_FLOAT_EQ(at.z, 3);
    EXPECT_LT(at.x, -1);
}

TEST_F(RagdollTest, RemoveAndDeactivationHandTheFigureBack) {
    Ragdoll* r = MakeFigure({0, 1});
    ASSERT_TRUE(r->Begin());
    EXPECT_TRUE(r->Begin());  // already thrown: nothing new
    // A second Begin must not add the six parts again.
    EXPECT_EQ(r->partCount(), 6);
    h.RunFrames(10);
    r->Remove();
    EXPECT_FALSE(r->isActive());
    // With the parts gone RootPosition falls back to the object's own position, (0, 1), not the
    // torso's start at (0, 1.4).
    EXPECT_EQ(r->RootPosition(), (Vector2{0, 1}));  // the object, untouched by the fall
    EXPECT_EQ(Physics2D::Instance().ragdollWorld().world().GetBodyCount(), 1);  // the ground

    ASSERT_TRUE(r->Begin());
    r->gameObject()->SetActive(false);
    EXPECT_FALSE(r->isActive());
    // Deactivating is enough by itself: no Remove and no frame is needed.
    EXPECT_EQ(Physics2D::Instance().ragdollWorld().activeRagdolls(), 0);
}

TEST_F(RagdollTest, BadUseIsLoggedAndSurvived) {
    // Made before the first bad call, so that its message is captured.
    LogCapture log;
    Ragdoll* r = MakeFigure({0, 1});
    r->AddAccelerationPush({1, 1});
    EXPECT_TRUE(log.Contains("pushed before Begin"));

    r->SetEnabled(false);
    EXPECT_FALSE(r->Begin());
    EXPECT_TRUE(log.Contains("not active"));
    r->SetEnabled(true);

    RagdollDescription bad;
    // Four separate errors in two parts: an impossible size, a zero density, an unknown parent and
    // a position that is not a number. Begin still succeeds and logs each one.
    bad.parts = {Part("body", "", {0, -1}, {}, {}),
                 Part("tail", "nobody", {0.2f, 0.2f}, {0.5f, 0}, {0.3f, 0})};
    bad.parts[0].density = 0;
    bad.parts[1].position.x = std::nanf("");
    r->description = bad;
    ASSERT_TRUE(r->Begin());
    EXPECT_TRUE(log.Contains("has size"));
    EXPECT_TRUE(log.Contains("density"));
    EXPECT_TRUE(log.Contains("no parent 'nobody'"));
    EXPECT_TRUE(log.Contains("not finite"));
    // Size and density were both unusable, so a positive mass shows that they were replaced.
    EXPECT_GT(r->RootMass(), 0);
    // A second of simulation gives any leftover NaN time to spread through the joint to the other
    // part.
    h.RunFor(1);
    for (int i = 0; i < r->partCount(); ++i)
        EXPECT_TRUE(std::isfinite(r->PartPosition(i).x)) << i;
    // Two parts and one joint: the tail with the unknown parent is still hinged and does not fall
    // loose.
    EXPECT_EQ(Physics2D::Instance().ragdollWorld().world().GetJointCount(), 1);
}
