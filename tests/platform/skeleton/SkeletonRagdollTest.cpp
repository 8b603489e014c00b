// The demo hero thrown as a ragdoll: parts made from its bones, the push sending it left and
// up, the drawn parts riding on the bodies, resting on the ground, and back to animation.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/core/Harness.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Ragdoll.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonRagdoll.h"
#include "platform/system/Assets.h"
#include "platform/system/Log.h"

using namespace platform;

namespace {

class SkeletonRagdollTest : public ::testing::Test {
protected:
    SkeletonRagdoll* Hero(Vector2 at = {0, 0}) {
        Object* o = h.scene().Create("hero");
        o->transform().localPosition = at;
        figure = o->AddComponent<SkeletonAnimation>();
        figure->skeletonName = "demo_hero";
        figure->initialAnimation = "idle";
        return o->AddComponent<SkeletonRagdoll>();
    }

    // Where a bone's origin is drawn, in the world.
    Vector2 BoneOrigin(const char* name) {
        const Bone* bone = figure->skeleton().FindBone(name);
        return figure->FigureToWorld().Apply(bone->world.Apply(Vector3{}));
    }
    // A world point in the root body's own frame.
    static Vector2 InRootFrame(const Ragdoll& r, Vector2 world) {
        float a = -r.RootRotation() * Mathf::Deg2Rad;
        Vector2 d = world - r.RootPosition();
        return {d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a)};
    }
    // The lowest corner of every drawn part.
    float LowestDrawnPoint() {
        figure->BuildDrawList(items);
        float lowest = 1e9f;
        for (const SkeletonDrawItem& item : items)
            for (Vector2 c : {Vector2{0, 0}, Vector2{1, 0}, Vector2{0, 1}, Vector2{1, 1}})
                lowest = std::min(lowest, item.transform.Apply(Vector3(c)).y);
        return lowest;
    }

    Harness h;
    SkeletonAnimation* figure = nullptr;
    std::vector<SkeletonDrawItem> items;
};

TEST_F(SkeletonRagdollTest, PartsComeFromTheBones) {
    SkeletonRagdoll* doll = Hero();
    h.RunFrames(2);
    ASSERT_TRUE(doll->Begin());
    const RagdollDescription& d = doll->ragdoll()->description;
    const Skeleton& s = figure->skeleton();

    // Every bone at least 0.1 long is a part; the root part is the first of them (the torso);
    // the short root and hip ride on it.
    ASSERT_EQ(d.parts.size(), 11u);
    EXPECT_EQ(d.parts[0].name, "torso");
    for (const char* bone : {"root", "hip", "torso"})
        EXPECT_EQ(doll->PartOfBone(s.data().FindBoneIndex(bone)), 0) << bone;
    // A limb hangs from the part of its parent bone at its own origin, and its box runs along
    // the bone over its picture.
    int shin = doll->ragdoll()->FindPart("shin_front");
    ASSERT_GT(shin, 0);
    EXPECT_EQ(d.parts[shin].parent, "thigh_front");
    Vector2 knee = BoneOrigin("shin_front");
    EXPECT_NEAR(d.parts[shin].anchor.x, knee.x, 1e-4f);
    EXPECT_NEAR(d.parts[shin].anchor.y, knee.y, 1e-4f);
    EXPECT_NEAR(d.parts[shin].rotation, -90, 0.5f) << "along the bone, pointing down";
    EXPECT_NEAR(d.parts[shin].size.x, 0.44f, 0.01f) << "as long as the shin picture";
    EXPECT_NEAR(d.parts[shin].size.y, 0.18f, 0.01f) << "as wide as the shin picture";
    EXPECT_EQ(d.parts[doll->ragdoll()->FindPart("thigh_front")].parent, "torso")
        << "hung from the hip's part, the root";
    EXPECT_EQ(d.parts[doll->ragdoll()->FindPart("weapon")].parent, "lower_arm_front");

    doll->Remove();
    doll->jointedLimbs = false;
    ASSERT_TRUE(doll->Begin());
    ASSERT_EQ(d.parts.size(), 1u) << "one box around the whole figure";
    EXPECT_GT(d.parts[0].size.y, 1.5f);
}

TEST_F(SkeletonRagdollTest, ThrownLeftAndUpRestsOnTheGroundAndGoesBackToAnimation) {
    SkeletonRagdoll* doll = Hero();
    h.RunFrames(3);
    ASSERT_TRUE(doll->Throw({-700, 700}));
    Ragdoll& bodies = *doll->ragdoll();
    Vector2 start = bodies.RootPosition();
    Vector2 headStart = BoneOrigin("head");
    Vector2 torsoInRoot = InRootFrame(bodies, BoneOrigin("torso"));
    TrackEntry idle = figure->state().GetCurrent(0);
    double idleTime = idle.trackTime();

    h.RunFrames(12);
    EXPECT_LT(bodies.RootPosition().x, start.x - 0.5f) << "moving left";
    // The root body is pushed; the limbs it drags along share the speed.
    EXPECT_GT(bodies.RootPosition().y, start.y + 0.15f) << "and up";
    EXPECT_GT(bodies.RootVelocity().y, 0);
    // The drawn parts ride on the bodies: the torso bone keeps its place on the root body and
    // the head flew with it, while the tracks keep their time.
    Vector2 torsoNow = InRootFrame(bodies, BoneOrigin("torso"));
    EXPECT_NEAR(torsoNow.x, torsoInRoot.x, 1e-3f);
    EXPECT_NEAR(torsoNow.y, torsoInRoot.y, 1e-3f);
    EXPECT_LT(BoneOrigin("head").x, headStart.x - 0.5f);
    EXPECT_GT(idle.trackTime(), idleTime + 0.15);

    ASSERT_TRUE(h.RunUntil([&] { return bodies.hasComeToRest(); }, 15));
    EXPECT_LT(bodies.RootPosition().x, start.x - 1) << "landed away to the left";
    EXPECT_LT(bodies.RootPosition().y, 0.5f) << "lying on the ground";
    EXPECT_GT(LowestDrawnPoint(), -0.05f) << "nothing drawn sunk through the ground";

    doll->Remove();
    EXPECT_FALSE(doll->isActive());
    EXPECT_FALSE(figure->externalPose());
    // Posed by the idle animation again at once, standing where the object is.
    Vector2 head = BoneOrigin("head");
    EXPECT_NEAR(head.x, headStart.x, 0.05f);
    EXPECT_NEAR(head.y, headStart.y, 0.05f);
    h.RunFrames(2);
    EXPECT_GT(LowestDrawnPoint(), -0.05f);
    EXPECT_NEAR(BoneOrigin("head").y, headStart.y, 0.05f);
}

TEST_F(SkeletonRagdollTest, OneBodyFigureFlies) {
    SkeletonRagdoll* doll = Hero({2, 0});
    doll->jointedLimbs = false;
    h.RunFrames(1);
    ASSERT_TRUE(doll->Throw({-700, 700}));
    Vector2 head = BoneOrigin("head"), foot = BoneOrigin("shin_back");
    float span = Vector2::Distance(head, foot);
    h.RunFrames(20);
    EXPECT_LT(BoneOrigin("head").x, head.x - 1);
    EXPECT_NEAR(Vector2::Distance(BoneOrigin("head"), BoneOrigin("shin_back")), span, 1e-3f)
        << "every bone on the one body";
}

TEST_F(SkeletonRagdollTest, ObjectTurnedOffMidFlightAnimatesAgain) {
    SkeletonRagdoll* doll = Hero();
    h.RunFrames(1);
    ASSERT_TRUE(doll->Throw({-700, 700}));
    h.RunFrames(10);
    Object* o = doll->gameObject();
    o->SetActive(false);
    EXPECT_FALSE(doll->ragdoll()->isActive());
    EXPECT_FALSE(figure->externalPose());
    o->SetActive(true);
    h.RunFrames(2);
    EXPECT_NEAR(BoneOrigin("head").x, 0, 0.1f) << "standing where it was";

    // The bodies removed from the ragdoll itself also hand the figure back.
    ASSERT_TRUE(doll->Throw({-700, 700}));
    h.RunFrames(5);
    doll->ragdoll()->Remove();
    h.RunFrames(1);
    EXPECT_FALSE(doll->isActive());
    EXPECT_FALSE(figure->externalPose());
}

TEST_F(SkeletonRagdollTest, AFigureThatDidNotLoadIsNotThrown) {
    LogCapture log;
    SkeletonRagdoll* doll = Hero();
    figure->skeletonName = "no_such_figure";
    h.RunFrames(1);
    EXPECT_FALSE(doll->Throw({-700, 700}));
    EXPECT_FALSE(doll->Throw({-700, 700}));
    EXPECT_FALSE(doll->isActive());
    EXPECT_EQ(log.lines().size(), 1u) << "the failed load's line, and no more on each throw";
    EXPECT_TRUE(log.Contains("no_such_figure"));
    h.RunFrames(2);
}

TEST_F(SkeletonRagdollTest, AFigureFileWithoutBonesIsRefusedAndNeverThrown) {
    // "{}" once read as a valid figure of no bones, and the throw indexed its first bone.
    Assets::SetReader([](const std::string& path) -> std::optional<std::string> {
        if (path.ends_with("skeletons/boneless.json")) return std::string("{}");
        return std::nullopt;
    });
    LogCapture log;
    SkeletonRagdoll* doll = Hero();
    figure->skeletonName = "boneless";
    h.RunFrames(1);
    EXPECT_FALSE(figure->valid());
    EXPECT_EQ(log.Count("skeletons/boneless.json: bones: a figure needs at least one bone"), 1);
    EXPECT_FALSE(doll->Throw({-700, 700}));
    h.RunFrames(2);
    EXPECT_FALSE(doll->isActive());
    EXPECT_EQ(log.lines().size(), 1u) << "one line for the broken figure";
    figure->BuildDrawList(items);
    EXPECT_EQ(items.size(), 1u) << "the placeholder stands in";
    Assets::SetReader(nullptr);
}

}  // namespace
