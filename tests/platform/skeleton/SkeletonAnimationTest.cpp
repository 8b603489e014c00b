// The figure component in a running engine: stepped in the animation phase, drawn where its
// object is, with a ghost trail, copies from templates, and broken figures that stay harmless.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "TestFigures.h"
#include "platform/core/Harness.h"
#include "platform/core/Templates.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonAnimator.h"
#include "platform/system/Assets.h"
#include "platform/system/Log.h"

using namespace platform;

namespace {

// Plays figures inside a Harness engine, with their files served from memory by the end of the
// path. Figure() puts a component on a new scene object, the test sets a track and runs frames,
// and the outcome is read from the TrackEntry, from a bone of the skeleton, or from the list that
// BuildDrawList fills. The asset reader is shared by the whole process, so it is installed before
// each test and removed after it.
class SkeletonAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Assets::SetReader([](const std::string& path) -> std::optional<std::string> {
            if (path.ends_with("skeletons/chain.json")) return std::string(skeleton_test::kChain);
            if (path.ends_with("skeletons/timed.json")) return std::string(skeleton_test::kTimed);
            if (path.ends_with("skeletons/broken.json")) return std::string("{ \"slots\": {} }");
            return std::nullopt;
        });
    }
    void TearDown() override { Assets::SetReader(nullptr); }

    // skeletonName is set only after AddComponent has returned, so the component has to load its
    // file later, when it is first needed.
    SkeletonAnimation* Figure(const std::string& skeletonName,
                              const std::string& objectName = "figure") {
        Object* o = h.scene().Create(objectName);
        auto* figure = o->AddComponent<SkeletonAnimation>();
        figure->skeletonName = skeletonName;
        return figure;
    }

    Harness h;
    // BuildDrawList replaces the contents, so one vector serves several calls: it goes from four
    // items back to one once the ghosts are gone.
    std::vector<SkeletonDrawItem> items;
};

}  // namespace

TEST_F(SkeletonAnimationTest, AdvancesOncePerFrameByScaledTime) {
    SkeletonAnimation* figure = Figure("timed");
    int completions = 0;
    TrackEntry entry = figure->SetAnimation(0, "loop", true);
    entry.SetComplete([&](TrackEntry) { ++completions; });
    // A frame is 1/60 s, so 30 frames bring the track to 0.5 s.
    h.RunFrames(30);
    EXPECT_NEAR(entry.trackTime(), 0.5f, 1e-4f);
    EXPECT_NEAR(figure->skeleton().FindBone("root")->rotation, 50, 0.1f) << "posed each frame";

    figure->state().SetTimeScale(0.5f);
    // 60 frames at half speed add another 0.5 s and reach the end of the 1 s loop, hence one
    // completion. trackTime reads 1.0 there: it is not wrapped back to 0 when the loop restarts.
    h.RunFrames(60);
    EXPECT_NEAR(entry.trackTime(), 1.0f, 1e-4f);
    EXPECT_EQ(completions, 1);

    figure->gameObject()->SetActive(false);
    h.RunFrames(10);
    EXPECT_NEAR(entry.trackTime(), 1.0f, 1e-4f) << "an inactive figure stands still";
    EXPECT_EQ(SkeletonAnimator::Get().figureCount(), 0);
}

// A figure nobody reads is not posed each frame, yet its clock, events and completions run as
// before; read at any moment, or handed to a ragdoll, it stands in the pose its tracks give
// then, the same as a twin read every frame.
TEST_F(SkeletonAnimationTest, AnUnreadFigureKeepsTimeAndStandsInTheDuePoseWhenRead) {
    SkeletonAnimation* watched = Figure("timed", "watched");
    SkeletonAnimation* unread = Figure("timed", "unread");
    // Index 0 is the watched figure and 1 the unread one. The callbacks capture i by value because
    // they fire long after the loop variable is gone.
    int events[2] = {0, 0}, completions[2] = {0, 0};
    SkeletonAnimation* figures[2] = {watched, unread};
    for (int i = 0; i < 2; ++i) {
        TrackEntry entry = figures[i]->SetAnimation(0, "loop", true);
        entry.SetEvent([&events, i](TrackEntry, const SkeletonEvent&) { ++events[i]; });
        entry.SetComplete([&completions, i](TrackEntry) { ++completions[i]; });
    }
    auto root = [](SkeletonAnimation* f) { return f->skeleton().FindBone("root")->world; };
    // The gaps add up to 102 frames, or 1.7 s, so the 1 s loop ends once, during the run of 45.
    // The reads thus fall both before and after the wrap.
    for (int frames : {7, 19, 30, 45, 1}) {
        for (int i = 0; i < frames; ++i) {
            h.RunFrames(1);
            (void)root(watched);
        }
        // Events and completions are compared before the unread figure is read. Swapping this with
        // the pose check would let the read itself catch up and hide a late callback.
        EXPECT_EQ(events[1], events[0]) << "after " << frames << " more frames";
        EXPECT_EQ(completions[1], completions[0]);
        EXPECT_EQ(root(unread), root(watched)) << "read after " << frames << " unread frames";
    }
    EXPECT_GE(completions[0], 1) << "the loop came round";

    h.RunFrames(11);
    const Affine due = root(watched);
    unread->SetExternalPose(true);
    h.RunFrames(5);
    EXPECT_EQ(root(unread), due) << "a ragdoll takes over from the pose due when it starts";
    // The watched twin has moved on by five frames meanwhile. Matching it now means that the
    // tracks kept advancing while the pose was held from outside.
    unread->SetExternalPose(false);
    EXPECT_EQ(root(unread), root(watched)) << "given back, it takes its animated pose at once";
}

TEST_F(SkeletonAnimationTest, HalfTimeScaleDoublesTheWallLength) {
    SkeletonAnimation* figure = Figure("timed");
    bool done = false;
    TrackEntry entry = figure->SetAnimation(0, "loop", false);
    entry.SetTimeScale(0.5f);
    entry.SetComplete([&](TrackEntry) { done = true; });
    // 1.95 s of wall time is 0.975 s on the track, just short of the end; the next 0.05 s adds the
    // missing 0.025 s.
    h.RunFor(1.95);
    EXPECT_FALSE(done);
    h.RunFor(0.05);
    EXPECT_TRUE(done) << "a 1 s animation at half speed takes 2 s";
}

TEST_F(SkeletonAnimationTest, DrawListFollowsTheObjectAndTheGhostTrailFades) {
    SkeletonAnimation* figure = Figure("chain");
    h.RunFrames(1);
    figure->BuildDrawList(items);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_NEAR(items[0].transform.tx, 3, 1e-4f);
    EXPECT_FALSE(items[0].ghost);

    figure->transform().localPosition = {10, 0, 0};
    // No frame runs between the move and this call, so the object's position has to be read while
    // the list is built.
    figure->BuildDrawList(items);
    EXPECT_NEAR(items[0].transform.tx, 13, 1e-4f) << "drawn where the object is now";

    // Twelve frames last 0.2 s, room for about four ghosts at 0.05 s apart. None reaches its 0.5 s
    // lifetime by then, so it is the cap of 3 that drops the oldest.
    figure->ghost.maxGhosts = 3;
    figure->ghost.spawnInterval = 0.05f;
    figure->ghost.lifetime = 0.5f;
    figure->ghost.SetEnabled(true);
    for (int i = 0; i < 12; ++i) {  // walk right while the trail records
        figure->transform().localPosition.x += 1;
        h.RunFrames(1);
    }
    EXPECT_EQ(figure->ghost.ghostCount(), 3) << "only the last few poses";
    figure->BuildDrawList(items);
    ASSERT_EQ(items.size(), 4u);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(items[i].ghost) << "ghosts come first, behind";
    EXPECT_FALSE(items[3].ghost);
    EXPECT_LT(items[0].transform.tx, items[1].transform.tx) << "oldest first, left behind";
    EXPECT_LT(items[0].color.a, items[1].color.a) << "older ghosts are fainter";
    EXPECT_LT(items[2].color.a, items[3].color.a);

    figure->ghost.SetEnabled(false);
    // Switching off only stops the recording. The wait equals the lifetime, so even the youngest
    // ghost has run out.
    h.RunFor(0.5);
    EXPECT_EQ(figure->ghost.ghostCount(), 0) << "switched off, the trail fades away";
    figure->BuildDrawList(items);
    EXPECT_EQ(items.size(), 1u);
}

TEST_F(SkeletonAnimationTest, CopiesOfATemplatePlayOnTheirOwn) {
    Object* templ = Templates::Create("hero");
    auto* authored = templ->AddComponent<SkeletonAnimation>();
    authored->skeletonName = "timed";
    authored->initialAnimation = "loop";
    authored->ghost.maxGhosts = 2;
    h.RunFrames(1);

    auto* a = Instantiate(authored);
    auto* b = Instantiate(authored);
    h.RunFrames(6);
    // Track 0 of this copy alone is replaced; the other copy must go on with the animation it
    // started from initialAnimation.
    b->SetAnimation(0, "shot", false);
    h.RunFrames(6);
    EXPECT_EQ(a->state().GetCurrent(0).animationName(), "loop") << "started by the authored field";
    EXPECT_EQ(b->state().GetCurrent(0).animationName(), "shot");
    EXPECT_EQ(a->ghost.maxGhosts, 2);
    EXPECT_NE(&a->skeleton(), &b->skeleton());
    EXPECT_EQ(&a->skeleton().data(), &b->skeleton().data()) << "the figure's data is shared";
}

TEST_F(SkeletonAnimationTest, BrokenFigureDrawsThePlaceholderAndItsAnimationsStillEnd) {
    LogCapture log;
    SkeletonAnimation* figure = Figure("broken");
    h.RunFrames(1);
    EXPECT_FALSE(figure->valid());
    EXPECT_TRUE(log.Contains("skeletons/broken.json: slots: expected an array"));
    bool done = false;
    // The figure has no such animation, yet the entry must complete, or a caller waiting for the
    // end would wait forever.
    figure->SetAnimation(0, "attack", false).SetComplete([&](TrackEntry) { done = true; });
    figure->skeleton().SetSkin("Skin_1");
    figure->skeleton().SetAttachment("weapon", "sword");
    h.RunFrames(1);
    EXPECT_TRUE(done);
    figure->BuildDrawList(items);
    ASSERT_EQ(items.size(), 1u) << "one checker where the figure should be";
    EXPECT_EQ(items[0].path(), SkeletonData::PLACEHOLDER_PICTURE);
    // (0.5, 0) is the middle of the picture's bottom edge in its own unit coordinates.
    Vector2 feet = items[0].transform.Apply(Vector3{0.5f, 0, 0});
    EXPECT_FLOAT_EQ(feet.x, 0);
    EXPECT_FLOAT_EQ(feet.y, 0) << "standing on the object's origin";
    // The load error is the only line: playing, changing the skin and setting an attachment on the
    // broken figure add none.
    EXPECT_EQ(log.Count("[Skeleton]"), 1) << log.lines().back().text;
}

TEST_F(SkeletonAnimationTest, DemoHeroPlaysEveryAnimationInBothSkins) {
    // Drops the fixture's reader, which does not know demo_hero, so the figure comes from the
    // assets folder. This has to happen before valid() loads it.
    Assets::SetReader(nullptr);
    LogCapture log;
    SkeletonAnimation* hero = Figure("demo_hero");
    hero->initialAnimation = "idle";
    ASSERT_TRUE(hero->valid());
    hero->skeleton().SetSkins({"default", "Skin_1"});
    int hits = 0;
    TrackEntry attack = hero->SetAnimation(0, "attack", false);
    attack.SetEvent([&](TrackEntry, const SkeletonEvent& e) { hits += e.name == "hit"; });
    ASSERT_TRUE(h.RunUntil([&] { return attack.IsComplete(); }, 2));
    EXPECT_EQ(hits, 1);
    for (const char* name : {"idle", "run", "hit", "win", "lose"}) {
        hero->SetAnimation(0, name, true);
        h.RunFor(0.5);
        hero->BuildDrawList(items);
        EXPECT_GE(items.size(), 12u) << name << ": every part of the armoured hero is drawn";
    }
    // The streamed text is evaluated only when the check fails, so lines()[0] is not touched while
    // the log is empty.
    EXPECT_TRUE(log.lines().empty()) << log.lines()[0].text;
}
