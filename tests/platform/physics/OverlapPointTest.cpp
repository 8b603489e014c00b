// Point probes: layer masks, turned and scaled boxes, circles, and what takes no part.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Harness.h"
#include "platform/core/Templates.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"

using namespace platform;

namespace {

// Places box and circle colliders in a Harness scene and asks Physics2D which one covers a given
// point. The fixture, and with it the scene, is built anew for each test. Expected answers are
// collider pointers, so a hit on the wrong collider fails just as a miss does. No frame is run in
// these tests: changes to transform, layer, space and enabled state have to show in the very next
// probe.
class OverlapPointTest : public ::testing::Test {
protected:
    // The size is in the object's local units and the scale comes on top, so size 1 with scale 3
    // is 3 wide in the world. Call order is also enable order, which decides the winner where
    // boxes overlap.
    BoxCollider2D* Box(Vector3 position, Vector2 size, float rotation = 0,
                       Vector3 scale = Vector3::One(), int layer = 0) {
        Object* o = h.scene().Create("box");
        o->layer = layer;
        o->transform().localPosition = position;
        o->transform().localRotation = rotation;
        o->transform().localScale = scale;
        auto* box = o->AddComponent<BoxCollider2D>();
        box->size = size;
        return box;
    }
    Harness h;
};

}  // namespace

TEST_F(OverlapPointTest, LayerMaskSelectsTheCollidersLayer) {
    BoxCollider2D* box = Box({0, 0, 0}, {2, 2}, 0, Vector3::One(), 3);
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0.5f}, 1 << 3), box);
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0.5f}, 8), box);
    // A mask holds one bit per layer, not a layer number: 4 is bit 2, so it selects layer 2 and
    // misses a box on layer 3.
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0.5f}, 4), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0.5f}, Physics2D::kAllLayers), box);
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0.5f}, 0), nullptr);
    box->gameObject()->layer = 31;  // the sign bit of the mask
    // With a 32-bit int this mask is negative, so the layer check has to ask for nonzero, not for
    // greater than zero. The layer was changed after the collider was added, so it is read at
    // probe time.
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0.5f}, 1 << 31), box);
}

TEST_F(OverlapPointTest, TurnedAndScaledBoxesUseTheirWorldShape) {
    struct Case {
        const char* name;
        Vector3 position;
        Vector2 size;
        float rotation;
        Vector3 scale;
        Vector2 point;
        bool inside;
    };
    // The plain box at (1, 1) of size (2, 1) covers y from 0.5 to 1.5, so 1.4 is in and 1.6 is
    // out. A 2 x 2 box turned by 45 reaches 1.414 along each axis and holds points with |x| + |y|
    // up to that: (0.9, 0.9) adds up to 1.8 and is outside, though within the bounds.
    const Case cases[] = {
        {"plain, inside", {1, 1, 0}, {2, 1}, 0, Vector3::One(), {1.9f, 1.4f}, true},
        {"plain, outside on y", {1, 1, 0}, {2, 1}, 0, Vector3::One(), {1.9f, 1.6f}, false},
        {"turned 90: long side now vertical",
         {0, 0, 0},
         {4, 1},
         90,
         Vector3::One(),
         {0, 1.8f},
         true},
        {"turned 90: old long side is gone",
         {0, 0, 0},
         {4, 1},
         90,
         Vector3::One(),
         {1.8f, 0},
         false},
        {"turned 45: corner region outside",
         {0, 0, 0},
         {2, 2},
         45,
         Vector3::One(),
         {0.9f, 0.9f},
         false},
        {"turned 45: tip on the axis inside",
         {0, 0, 0},
         {2, 2},
         45,
         Vector3::One(),
         {1.35f, 0},
         true},
        {"scaled x3 reaches further", {0, 0, 0}, {1, 1}, 0, {3, 1, 1}, {1.4f, 0}, true},
        {"scaled x3 but not on y", {0, 0, 0}, {1, 1}, 0, {3, 1, 1}, {0, 0.6f}, false},
        {"mirrored scale is still a box", {0, 0, 0}, {1, 1}, 0, {-2, 1, 1}, {-0.9f, 0.4f}, true},
        {"zero scale holds nothing", {0, 0, 0}, {1, 1}, 0, {0, 1, 1}, {0, 0}, false},
        {"on the outline counts", {0, 0, 0}, {2, 2}, 0, Vector3::One(), {1, 1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoxCollider2D* box = Box(c.position, c.size, c.rotation, c.scale);
        EXPECT_EQ(Physics2D::OverlapPoint(c.point) == box, c.inside);
        // Destroyed at once because most cases share the origin: a box left over from an earlier
        // case would be older and would answer in place of the new one.
        Object::DestroyImmediate(box->gameObject());
    }
}

TEST_F(OverlapPointTest, ParentTransformAndOffsetMoveTheShape) {
    Object* parent = h.scene().Create("parent");
    parent->transform().localPosition = {10, 0, 0};
    parent->transform().localRotation = 90;
    parent->transform().localScale = {2, 2, 1};
    Object* child = parent->CreateChild("child");
    auto* box = child->AddComponent<BoxCollider2D>();
    box->size = {1, 1};
    // The parent turns (1, 0) into (0, 1), doubles it and adds (10, 0), so the centre is (10, 2)
    // and the box spans x 9 to 11 and y 1 to 3.
    box->offset = {1, 0};  // local +x is world +y under the parent, doubled
    EXPECT_EQ(Physics2D::OverlapPoint({10, 2}), box);
    EXPECT_EQ(Physics2D::OverlapPoint({10.9f, 2.9f}), box);
    // These two points would hit if the offset were ignored (centre at (10, 0)) or scaled but not
    // turned (centre at (12, 0)).
    EXPECT_EQ(Physics2D::OverlapPoint({10, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({12, 0}), nullptr);
}

TEST_F(OverlapPointTest, CirclesScaleByTheLargerFactor) {
    Object* o = h.scene().Create("circle");
    o->transform().localPosition = {5, 5, 0};
    o->transform().localScale = {1, 3, 1};
    auto* circle = o->AddComponent<CircleCollider2D>();
    circle->radius = 1;
    // The offset scales per axis, 1 * 3 on y, while the radius takes the larger of the two
    // factors, so the shape stays round instead of becoming an ellipse.
    circle->offset = {0, 1};  // centre at (5, 8) in the world
    EXPECT_EQ(Physics2D::OverlapPoint({5, 8}), circle);
    EXPECT_EQ(Physics2D::OverlapPoint({7.9f, 8}), circle);       // radius 3 after scaling
    // 2.2 away on both axes is a distance of 3.11, beyond radius 3 yet still inside the circle's
    // bounding square.
    EXPECT_EQ(Physics2D::OverlapPoint({7.2f, 10.2f}), nullptr);  // beyond the round edge
    EXPECT_EQ(Physics2D::OverlapPoint({5, 4.9f}), nullptr);
}

TEST_F(OverlapPointTest, InactiveDisabledAndDestroyedCollidersAreNotFound) {
    BoxCollider2D* inactive = Box({0, 0, 0}, {1, 1});
    BoxCollider2D* disabled = Box({3, 0, 0}, {1, 1});
    BoxCollider2D* destroyed = Box({6, 0, 0}, {1, 1});
    Object* parent = h.scene().Create("parent");
    Object* child = parent->CreateChild("child");
    child->transform().localPosition = {9, 0, 0};
    auto* underInactiveParent = child->AddComponent<BoxCollider2D>();

    inactive->gameObject()->SetActive(false);
    disabled->SetEnabled(false);
    Object::Destroy(destroyed->gameObject());  // still in memory until the frame ends
    // The child's own active flag is untouched; its collider has to drop out because of the
    // parent.
    parent->SetActive(false);
    for (float x : {0.f, 3.f, 6.f, 9.f})
        EXPECT_EQ(Physics2D::OverlapPoint({x, 0}), nullptr) << x;

    inactive->gameObject()->SetActive(true);
    disabled->SetEnabled(true);
    parent->SetActive(true);
    // The three that were switched off answer again without a frame in between. x = 6 is left out,
    // as Destroy is not undone.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), inactive);
    EXPECT_EQ(Physics2D::OverlapPoint({3, 0}), disabled);
    EXPECT_EQ(Physics2D::OverlapPoint({9, 0}), underInactiveParent);
}

TEST_F(OverlapPointTest, FirstInEnableOrderAndAllInTheSameOrder) {
    BoxCollider2D* first = Box({0, 0, 0}, {4, 4});
    auto* second = Box({0, 0, 0}, {2, 2});
    second->isTrigger = true;  // probes find triggers too
    BoxCollider2D* third = Box({0, 0, 0}, {1, 1}, 0, Vector3::One(), 5);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), first);

    std::vector<Collider2D*> all;
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}, all), 3);
    EXPECT_EQ(all, (std::vector<Collider2D*>{first, second, third}));
    // Emptied so that front() below can come from the masked call alone.
    all.clear();
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}, all, 1 << 5), 1);
    EXPECT_EQ(all.front(), third);

    // Re-enabled, a collider goes to the back of the order.
    first->SetEnabled(false);
    // The order is now second, third, first, so the probe at the shared centre gives second.
    first->SetEnabled(true);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), second);
}

TEST_F(OverlapPointTest, ScreenSpacesNeverAnswerWorldProbes) {
    BoxCollider2D* world = Box({0, 0, 0}, {1, 1});
    BoxCollider2D* screen = Box({0, 0, 0}, {1, 1});
    screen->space = 7;
    // The world box is older and covers the same point, so it would win if the space were ignored.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, Physics2D::kAllLayers, 7), screen);
    world->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
}

TEST_F(OverlapPointTest, InstantiatedCopyIsAColliderOfItsOwn) {
    BoxCollider2D* original = Box({0, 0, 0}, {2, 1});
    original->isTrigger = true;
    original->offset = {1, 0};
    Object* copy = Instantiate(original->gameObject());
    copy->transform().localPosition = {10, 0, 0};
    auto* box = copy->GetComponent<BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->size, (Vector2{2, 1}));
    EXPECT_TRUE(box->isTrigger);
    // The copied offset puts the copy's centre at (11, 0), spanning x 10 to 12, while the original
    // still spans 0 to 2. Each probe point lies in just one of them.
    EXPECT_EQ(Physics2D::OverlapPoint({11.5f, 0}), box);
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 0}), original);
}
