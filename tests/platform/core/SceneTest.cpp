// Scenes loaded by index at a frame boundary, and objects kept across loads.
#include <gtest/gtest.h>

#include "platform/core/Harness.h"
#include "platform/system/Log.h"

using namespace platform;

namespace {
class Marker : public Cloneable<Marker> {
public:
    // The count is static and carries over between tests, so a test that uses it must set it to 0
    // first.
    static inline int destroyed = 0;
    void OnDestroy() override { ++destroyed; }
};
}  // namespace

TEST(Scenes, LoadReplacesObjectsAtTheFrameBoundaryAndKeepsSurvivors) {
    Harness h;
    Marker::destroyed = 0;
    int builtHome = 0;
    h.engine().RegisterScene(0, "Logo", [](Scene& s) { s.Create("logo")->AddComponent<Marker>(); });
    h.engine().RegisterScene(1, "Home", [&](Scene& s) {
        ++builtHome;
        s.Create("home");
    });
    h.LoadScene(0);
    EXPECT_EQ(h.engine().ActiveScene().buildIndex(), 0);
    Object* keeper = h.scene().Create("keeper");
    keeper->AddComponent<Marker>();
    // The keeper was made in scene 0, so without this call it would be destroyed with the logo.
    Object::DontDestroyOnLoad(keeper);
    Ref<Object> keeperRef = keeper;

    // The call only files the request. The returned operation reports when the switch has
    // happened.
    auto op = h.engine().LoadSceneAsync(1);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(h.engine().ActiveScene().buildIndex(), 0)
        << "the switch waits for the frame boundary";
    h.RunFrames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(h.engine().ActiveScene().buildIndex(), 1);
    EXPECT_EQ(h.engine().ActiveScene().name(), "Home");
    EXPECT_EQ(builtHome, 1);
    // Both objects carry a Marker, so a count of 1 means that exactly one of the two was
    // destroyed.
    EXPECT_EQ(Marker::destroyed, 1) << "the logo object went, the keeper stayed";
    EXPECT_TRUE(keeperRef);
    EXPECT_NE(h.engine().FindObject("home"), nullptr);
    EXPECT_EQ(h.engine().FindObject("logo"), nullptr);
    // The search also covers kept objects: the Home scene has no Marker of its own, so the
    // keeper's is found.
    EXPECT_EQ(h.engine().FindFirstObjectOfType<Marker>(), keeper->GetComponent<Marker>());
}

// A kept object moved under a scene object brings its whole subtree into that scene: a part of
// it unparented later is still a scene object and goes with the next load.
TEST(Scenes, ASubtreeMovedIntoASceneBelongsToItAllTheWayDown) {
    Harness h;
    h.engine().RegisterScene(0, "Level", [](Scene& s) { s.Create("holder"); });
    h.engine().RegisterScene(1, "Home", [](Scene&) {});
    h.LoadScene(0);
    Object* keeper = h.scene().Create("keeper");
    Object* kid = keeper->CreateChild("kid");
    Object::DontDestroyOnLoad(keeper);
    // Only the parent was named in the call, yet the child must have moved to the persistent scene
    // with it, or the steps below would prove nothing.
    ASSERT_EQ(kid->scene(), &h.engine().PersistentScene());

    Object* holder = h.engine().FindObject("holder");
    keeper->transform().SetParent(&holder->transform());
    EXPECT_EQ(keeper->scene(), holder->scene());
    EXPECT_EQ(kid->scene(), holder->scene());

    // With no parent left, the kid's fate depends on its own scene. Had it kept the persistent one
    // from before, it would survive the load below.
    kid->transform().SetParent(nullptr);
    Ref<Object> kidRef = kid;
    h.LoadScene(1);
    EXPECT_FALSE(kidRef) << "the kid was a level object when the level went";
}

TEST(Scenes, UnknownSceneIsLoggedAndNothingChanges) {
    Harness h;
    h.scene().Create("stays");
    LogCapture log;
    // The frame boundary passes with no switch, so the current scene and its objects stay in
    // place.
    h.LoadScene(7);
    EXPECT_TRUE(log.Contains("No scene with index 7"));
    EXPECT_NE(h.engine().FindObject("stays"), nullptr);
}

TEST(Transforms, WorldPoseFollowsParentsAndReparentingKeepsIt) {
    Harness h;
    Object* parent = h.scene().Create("parent");
    parent->transform().localPosition = {10, 0, 0};
    parent->transform().localRotation = 90;
    parent->transform().localScale = {2, 2, 1};
    Object* child = parent->CreateChild("child");
    child->transform().localPosition = {1, 0, 0};
    // The child's (1, 0) is scaled by 2 to (2, 0), turned by 90 degrees to (0, 2) and moved by the
    // parent's (10, 0), which gives (10, 2).
    Vector3 world = child->transform().GetPosition();
    EXPECT_NEAR(world.x, 10, 1e-5);
    EXPECT_NEAR(world.y, 2, 1e-5);
    EXPECT_FLOAT_EQ(child->transform().GetRotation(), 90);

    // The second argument asks to keep the world pose, so the local values are rewritten: with no
    // parent to double it, the local scale becomes 2.
    child->transform().SetParent(nullptr, true);
    EXPECT_NEAR(child->transform().GetPosition().x, 10, 1e-5);
    EXPECT_NEAR(child->transform().GetPosition().y, 2, 1e-5);
    EXPECT_FLOAT_EQ(child->transform().localScale.x, 2);

    // Sibling order is kept and can be changed.
    Object* a = parent->CreateChild("a");
    Object* b = parent->CreateChild("b");
    // The first child has left the parent, so the order here is a, b. Moving b to the front makes
    // it b, a, and a now has index 1.
    b->transform().SetAsFirstSibling();
    EXPECT_EQ(parent->transform().GetChild(0), &b->transform());
    EXPECT_EQ(a->transform().GetSiblingIndex(), 1);
    EXPECT_EQ(parent->transform().Find("a"), &a->transform());
}
