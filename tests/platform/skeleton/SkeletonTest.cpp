// The posed figure: world transforms from the bone tree, colours, skins, the set-up pose.
#include <gtest/gtest.h>

#include <algorithm>

#include "TestFigures.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/system/Log.h"

using namespace platform;
using skeleton_test::ParseOrFail;

namespace {

// Each test builds a Skeleton straight from JSON text, with no scene or renderer, changes it and
// compares the result with values worked out by hand. Local bone values become world transforms
// through UpdateWorldTransform, and AppendDrawList joins those with slots and attachments into
// coloured items. The skin tests follow which attachment a slot ends up with. The last test lets
// an AnimationState and direct edits disturb a skeleton before SetToSetupPose puts it back.
void ExpectPoint(Vector3 actual, float x, float y, const char* what) {
    EXPECT_NEAR(actual.x, x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, y, 1e-4f) << what;
}

}  // namespace

TEST(SkeletonTest, ChainWorldTransformsComposeParentThenChild) {
    Skeleton skeleton(ParseOrFail(skeleton_test::kChain));
    skeleton.UpdateWorldTransform();
    const auto& bones = skeleton.bones();
    ExpectPoint(bones[0].world.Apply({0, 0}), 1, 2, "root at its position");
    EXPECT_NEAR(bones[0].WorldRotation(), 90, 1e-3f);
    // upper sits 2 along the root's x axis, which points up; its -90 cancels the root's turn.
    ExpectPoint(bones[1].world.Apply({0, 0}), 1, 4, "upper");
    EXPECT_NEAR(bones[1].WorldRotation(), 0, 1e-3f);
    // lower: (1, 1) in upper's frame, stretched by upper's x scale of 2, then turned 45.
    ExpectPoint(bones[2].world.Apply({0, 0}), 3, 5, "lower");
    // The point (1, 0) turned by 45 is (0.707, 0.707), and upper's x scale then makes it (1.414,
    // 0.707).
    ExpectPoint(bones[2].world.Apply({1, 0}), 3 + 2 * 0.70711f, 5 + 0.70711f, "lower's tip");
    // The angle is that of the bent direction, atan(0.707 / 1.414) = 26.565, not the 45 that
    // adding up the rotations would give.
    EXPECT_NEAR(bones[2].WorldRotation(), 26.565f, 1e-2f)
        << "the parent's non-uniform scale bends it";

    skeleton.FindBone("root")->rotation = 0;
    // The edit touches only the root's local rotation, and this call carries it down the chain.
    // Scaled by upper, lower's (1, 1) is (2, 1), which a turn of -90 makes (1, -2); added to (3,
    // 2) that gives (4, 0).
    skeleton.UpdateWorldTransform();
    // upper now sits at (3, 2) pointing down, so lower's (1, 1) is 2 down and 1 right of it.
    ExpectPoint(bones[2].world.Apply({0, 0}), 4, 0, "children follow a moved parent");
}

TEST(SkeletonTest, DrawListPlacesPicturesAndMultipliesColours) {
    Skeleton skeleton(ParseOrFail(skeleton_test::kChain));
    skeleton.color = {1, 1, 1, 0.5f};
    std::vector<SkeletonDrawItem> items;
    Affine shifted = Affine::TRS({10, 0, 0}, 0, {1, 1, 1});
    // UpdateWorldTransform is not called here first, so the bones' world transforms must be ready
    // after construction or be brought up to date inside this call.
    skeleton.AppendDrawList(shifted, Color::White(), false, items);

    ASSERT_EQ(items.size(), 1u) << "the fx slot has no set-up attachment";
    const SkeletonDrawItem& item = items[0];
    // The attachment has no path of its own, so its name is put after the images folder and given
    // the .svg ending.
    EXPECT_EQ(item.path(), "sprites/test/plain.svg");
    EXPECT_EQ(item.slot, 0);
    // The picture's pivot is its bottom-left corner; it is 2 wide along lower's axis.
    ExpectPoint(item.transform.Apply({0, 0}), 13, 5, "bottom-left corner");
    // The item's transform maps a unit square. Its right corner is (2, 0) for a picture 2 wide,
    // (1.414, 1.414) after the turn of 45, and (2.828, 1.414) after upper's scale.
    ExpectPoint(item.transform.Apply({1, 0}), 13 + 2 * 1.41421f, 5 + 1.41421f, "bottom-right");
    // Slot colour ff800080 and attachment colour 80ffffff, read as red, green, blue, alpha bytes.
    // Alpha comes to 0.5 x 0.502 = 0.251.
    float slotRed = 1, slotGreen = 128 / 255.f, slotAlpha = 128 / 255.f, partRed = 128 / 255.f;
    EXPECT_NEAR(item.color.r, 1 * slotRed * partRed, 1e-4f);
    EXPECT_NEAR(item.color.g, slotGreen, 1e-4f);
    EXPECT_NEAR(item.color.b, 0, 1e-4f);
    EXPECT_NEAR(item.color.a, 0.5f * slotAlpha, 1e-4f) << "skeleton x slot x attachment";

    skeleton.FindSlot("body")->color.a = 0;
    // Emptied so that the item from the first call cannot be taken for a new one.
    items.clear();
    skeleton.AppendDrawList(shifted, Color::White(), false, items);
    EXPECT_TRUE(items.empty()) << "a fully transparent part is not drawn";
}

namespace {

// The slots cover the lookup cases: a is in the default skin and in one, b is in one and two but
// not in the default, c is in the default alone. No images folder is given, so paths carry no
// prefix.
const char* kSkins = R"({
  "bones": [ { "name": "root" } ],
  "slots": [
    { "name": "a", "bone": "root", "attachment": "x" },
    { "name": "b", "bone": "root", "attachment": "y" },
    { "name": "c", "bone": "root", "attachment": "z" }
  ],
  "skins": {
    "default": { "a": { "x": { "path": "base_x" } }, "c": { "z": { "path": "base_z" } } },
    "one": { "a": { "x": { "path": "one_x" } }, "b": { "y": { "path": "one_y" } } },
    "two": { "b": { "y": { "path": "two_y" } } }
  }
})";

// The picture each slot shows, "-" for none.
std::vector<std::string> Shown(const Skeleton& skeleton) {
    std::vector<std::string> out;
    for (const Slot& slot : skeleton.slots())
        out.push_back(slot.attachment ? slot.attachment->path : "-");
    return out;
}

}  // namespace

TEST(SkeletonTest, SkinsLookUpTheirOwnAttachmentsThenTheDefaultSkin) {
    Skeleton skeleton(ParseOrFail(kSkins));
    using V = std::vector<std::string>;
    // Slot b asks for y in its set-up pose, but the default skin has none, so it stays empty.
    EXPECT_EQ(Shown(skeleton), (V{"base_x.svg", "-", "base_z.svg"})) << "default skin alone";

    ASSERT_TRUE(skeleton.SetSkin("one"));
    EXPECT_EQ(skeleton.skin()->name(), "one");
    EXPECT_EQ(Shown(skeleton), (V{"one_x.svg", "one_y.svg", "base_z.svg"}));

    skeleton.SetSkins({"one", "two"});
    EXPECT_EQ(skeleton.skin()->name(), "Skin");
    EXPECT_EQ(Shown(skeleton), (V{"one_x.svg", "two_y.svg", "base_z.svg"}))
        << "both skins, the later one winning where they overlap, the default filling in";
    skeleton.SetSkins({"two", "one"});
    EXPECT_EQ(Shown(skeleton), (V{"one_x.svg", "one_y.svg", "base_z.svg"})) << "order matters";

    {
        LogCapture log;
        skeleton.SetSkins({"two", "missing"});
        EXPECT_TRUE(log.Contains("no skin named 'missing'"));
        // Slot a falls back from one_x to base_x, so SetSkins combines afresh and keeps nothing of
        // the skins worn before.
        EXPECT_EQ(Shown(skeleton), (V{"base_x.svg", "two_y.svg", "base_z.svg"}))
            << "an unknown name is left out, the rest still combine";
        EXPECT_FALSE(skeleton.SetSkin("missing"));
        EXPECT_EQ(skeleton.skin()->name(), "Skin") << "a failed switch keeps the skin worn";
    }

    ASSERT_TRUE(skeleton.SetSkin(""));
    EXPECT_EQ(skeleton.skin(), nullptr);
    // With no skin worn only the default is left to search, and slot b loses its picture again.
    EXPECT_EQ(Shown(skeleton), (V{"base_x.svg", "-", "base_z.svg"}));
}

TEST(SkeletonTest, SetAttachmentShowsHidesAndRefusesUnknownNames) {
    Skeleton skeleton(ParseOrFail(kSkins));
    ASSERT_TRUE(skeleton.SetAttachment("a", ""));
    EXPECT_EQ(skeleton.FindSlot("a")->attachment, nullptr);
    LogCapture log;
    EXPECT_FALSE(skeleton.SetAttachment("a", "y")) << "y exists, but not for slot a";
    EXPECT_FALSE(skeleton.SetAttachment("nope", "x"));
    // One line for each refusal. The capture begins after the attachment was hidden, so that call
    // is not counted.
    EXPECT_EQ(log.lines().size(), 2u);
    ASSERT_TRUE(skeleton.SetAttachment("a", "x"));
    EXPECT_EQ(skeleton.FindSlot("a")->attachment->path, "base_x.svg");
}

TEST(SkeletonTest, SetupPoseRestoresBonesSlotsColoursAndDrawOrder) {
    auto data = ParseOrFail(skeleton_test::kChain);
    Skeleton skeleton(data);
    AnimationState state(data);
    state.SetAnimation(0, "sparkle", false);
    // Both keys of sparkle are at time 0, so a small step is enough. Update moves the time on, and
    // Apply writes the result into the skeleton.
    state.Update(0.1f);
    state.Apply(skeleton);
    // This reference, like those to lower and body, is still read after SetToSetupPose, so the
    // reset must work on the slots and bones in place and not rebuild them.
    Slot& fx = *skeleton.FindSlot("fx");
    ASSERT_NE(fx.attachment, nullptr) << "the animation shows the spark";
    EXPECT_EQ(fx.color, Color(0, 1, 0, 1));

    Bone& lower = *skeleton.FindBone("lower");
    lower.x = 9;
    lower.rotation = 10;
    lower.scaleY = 3;
    Slot& body = *skeleton.FindSlot("body");
    body.color = Color::Black();
    skeleton.SetAttachment("body", "");
    std::reverse(skeleton.drawOrder().begin(), skeleton.drawOrder().end());

    skeleton.SetToSetupPose();
    // Exact comparison works because the set-up values are whole numbers restored as they were,
    // not computed back.
    EXPECT_EQ(lower.x, 1);
    EXPECT_EQ(lower.rotation, 45);
    EXPECT_EQ(lower.scaleY, 1);
    EXPECT_EQ(body.color, data->slots[0].color);
    ASSERT_NE(body.attachment, nullptr);
    EXPECT_EQ(body.attachment->name, "plain");
    EXPECT_EQ(fx.attachment, nullptr) << "the slot the animation filled is empty again";
    // The fx slot names no colour in the JSON, so its set-up colour is the default white.
    EXPECT_EQ(fx.color, Color::White());
    EXPECT_EQ(skeleton.drawOrder(), (std::vector<int>{0, 1}));
}
