// Tracks, entries and their notices: completion, events, loop seams, callbacks that set
// animations, time scales, queues and stale handles.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestFigures.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/KeyCurve.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/system/Log.h"

using namespace platform;

namespace {

// Drives an AnimationState by hand and compares the notices it raises, and the poses it writes,
// with exact expectations. SetAnimation and AddAnimation return TrackEntry handles, Update moves
// time and raises the notices, and Apply writes the current pose into a Skeleton without moving
// time. Listen has to be called before the animations whose notices a test wants in the shared
// list, and tests clear that list between phases. A separate test checks the key curves that the
// timelines use.
class AnimationStateTest : public ::testing::Test {
protected:
    std::shared_ptr<const SkeletonData> data = skeleton_test::ParseOrFail(skeleton_test::kTimed);
    // Built from data, so it must stay declared after it: members are initialised in the order of
    // their declaration.
    AnimationState state{data};
    std::vector<std::string> heard;  // notices in the order they arrived

    // Records every notice of the state: "event:a", "complete:loop", "end:shot".
    void Listen() {
        // One listener hears all tracks and the recorded texts carry no track number, so tests
        // with several tracks cannot tell them apart here. The lambdas hold this, which works
        // because the state lives inside the fixture.
        AnimationListener l;
        l.event = [this](TrackEntry, const SkeletonEvent& e) {
            heard.push_back("event:" + e.name);
        };
        l.complete = [this](TrackEntry t) { heard.push_back("complete:" + t.animationName()); };
        l.end = [this](TrackEntry t) { heard.push_back("end:" + t.animationName()); };
        state.AddListener(std::move(l));
    }
    // Many small updates are not the same as one large one: Steps(35, 0.1f) can complete a loop
    // three times, while a single update completes it at most once.
    void Steps(int n, float delta) {
        for (int i = 0; i < n; ++i)
            state.Update(delta);
    }
    int Count(const std::string& notice) const {
        return static_cast<int>(std::count(heard.begin(), heard.end(), notice));
    }
};

using V = std::vector<std::string>;

}  // namespace

TEST(KeyCurveTest, EvaluatesKnownPoints) {
    struct Case {
        KeyCurve curve;
        float t, expected;
    };
    // The Bezier arguments are two control points, x1, y1, x2, y2, and t is the x coordinate, not
    // the curve parameter. For "ease" at t = 0.5 the parameter is about 0.7: x is then 0.047 +
    // 0.110 + 0.343 = 0.5, and y is 0.019 + 0.441 + 0.343, about 0.80.
    const Case cases[] = {
        {KeyCurve::Linear(), 0.3f, 0.3f},
        {KeyCurve::Stepped(), 0.99f, 0},
        {KeyCurve::Stepped(), 1, 1},
        {KeyCurve::Bezier(0.25f, 0.1f, 0.25f, 1), 0.5f, 0.8024f},     // CSS "ease"
        {KeyCurve::Bezier(0.42f, 0, 1, 1), 0.25f, 0.09346f},          // ease-in
        {KeyCurve::Bezier(0, 0, 0.58f, 1), 0.9f, 0.98297f},           // ease-out
        {KeyCurve::Bezier(0.1f, 1.5f, 0.9f, -0.5f), 0.1f, 0.48738f},  // overshooting values
        {KeyCurve::Bezier(0.42f, 0, 1, 1), 0, 0},
        {KeyCurve::Bezier(0.42f, 0, 1, 1), 1, 1},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.curve.Evaluate(c.t), c.expected, 1e-4f)
            << "type " << int(c.curve.type) << " at " << c.t;
}

TEST_F(AnimationStateTest, TimelinesFollowTheirCurvesBetweenKeys) {
    Skeleton skeleton(data);
    state.SetAnimation(0, "curves", false);
    struct Case {
        float time, angle;
    };
    // The keys lie one second and 100 degrees apart. At 2.25 the ease-in span is a quarter
    // through, where the curve gives 0.09346, so the angle is 200 + 100 * 0.09346 = 209.346.
    const Case cases[] = {
        {0, 0},   {0.25f, 25},            // linear
        {1, 100}, {1.99f, 100},           // stepped holds until the next key
        {2, 200}, {2.25f, 200 + 9.346f},  // ease-in
        {3, 300}, {5, 300},               // holds after the last key
    };
    for (const Case& c : cases) {
        // The time is set directly and no update runs, so Apply must work from the track time
        // alone.
        state.GetCurrent(0).SetTrackTime(c.time);
        state.Apply(skeleton);
        EXPECT_NEAR(skeleton.FindBone("root")->rotation, c.angle, 1e-2f) << "at " << c.time;
    }
}

TEST_F(AnimationStateTest, LoopingEntryCompletesOncePerPassAndOneShotOnce) {
    int loops = 0, shots = 0;
    state.SetAnimation(0, "loop", true).SetComplete([&](TrackEntry) { ++loops; });
    state.SetAnimation(1, "shot", false).SetComplete([&](TrackEntry) { ++shots; });
    Steps(35, 0.1f);  // 3.5 s: three passes of the loop, the one-shot long over
    EXPECT_EQ(loops, 3);
    EXPECT_EQ(shots, 1);

    // Track time goes from 3.5 to 8.5 and passes five seams, yet only one completion is added. The
    // position inside the pass is 8.5 - 8 = 0.5.
    state.Update(5);  // one frame over several passes
    EXPECT_EQ(loops, 4) << "at most once per update";
    EXPECT_NEAR(state.GetCurrent(0).animationTime(), 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(state.GetCurrent(1).animationTime(), 0.5f) << "a one-shot holds its end";
    EXPECT_TRUE(state.GetCurrent(1).IsComplete());
}

TEST_F(AnimationStateTest, EventsFireOncePerPassIncludingTimeZero) {
    Listen();
    state.SetAnimation(0, "loop", false);
    Steps(12, 0.1f);
    EXPECT_EQ(heard, (V{"event:start", "event:a", "event:b", "event:end", "complete:loop"}));

    heard.clear();
    // The finished one-shot still held the track, so its end notice comes only now that it is
    // replaced, ahead of the new entry's events.
    state.SetAnimation(0, "loop", false);
    state.Update(0.6f);  // a frame that jumps over several keys
    EXPECT_EQ(heard, (V{"end:loop", "event:start", "event:a", "event:b"}));
    // The key at time zero must not fire again just because an update ran.
    state.Update(0);
    EXPECT_EQ(heard.size(), 4u) << "a frame that does not move raises nothing";
}

TEST_F(AnimationStateTest, LoopSeamOrdersEventsBeforeCompletionAndAfter) {
    Listen();
    TrackEntry entry = state.SetAnimation(0, "loop", true);
    state.Update(0.9f);
    // Drops the notices of the first 0.9 s, so that only the crossing is compared.
    heard.clear();
    state.Update(0.4f);  // 0.9 -> 1.3 crosses the seam
    EXPECT_EQ(heard, (V{"event:end", "complete:loop", "event:start", "event:a"}));

    heard.clear();
    // Setting the time is a jump, not playback: the keys skipped between 1.3 and 1.5 raise
    // nothing.
    entry.SetTrackTime(1.5f);
    // 1.5 and 0.5 are exact in binary, so the time is exactly 2.0 and no rounding hides the edge
    // case. The end key and the start key must each be heard once over the two updates.
    state.Update(0.5f);  // lands exactly on the seam
    state.Update(0.125f);
    EXPECT_EQ(heard, (V{"event:end", "complete:loop", "event:start"}))
        << "a key at the seam belongs to one pass only";
}

TEST_F(AnimationStateTest, EntryEventCallbackReceivesTheKeyValues) {
    std::vector<const SkeletonEvent*> got;
    state.SetAnimation(0, "shot", false).SetEvent([&](TrackEntry t, const SkeletonEvent& e) {
        EXPECT_EQ(t.animationName(), "shot");
        // The pointers are read after the callbacks have returned, so the events must outlive the
        // call that hands them over.
        got.push_back(&e);
    });
    // Runs twice the length of the one-shot, so an event repeated after its end would be counted.
    Steps(10, 0.1f);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0]->name, "hit");
    EXPECT_EQ(got[0]->intValue, 3);
    EXPECT_EQ(got[0]->stringValue, "top");
}

TEST_F(AnimationStateTest, CallbacksMaySetAnimationsWithoutRecursing) {
    Listen();
    int depth = 0, maxDepth = 0;
    TrackEntry next;
    TrackEntry first = state.SetAnimation(0, "shot", false);
    first.SetComplete([&](TrackEntry) {
        // Both callbacks share this counter. If SetAnimation raised the end notice straight away,
        // the end callback would run inside this one and the depth would reach 2.
        maxDepth = std::max(maxDepth, ++depth);
        next = state.SetAnimation(0, "loop", true);
        next.SetComplete([&](TrackEntry) { state.SetAnimation(0, "shot", false); });
        --depth;
    });
    first.SetEnd([&](TrackEntry t) {
        maxDepth = std::max(maxDepth, ++depth);
        EXPECT_TRUE(t.IsValid()) << "readable during its own end notice";
        --depth;
    });
    // The fifth step reaches the 0.5 s end, so the replacement happens inside the last update.
    Steps(5, 0.1f);
    EXPECT_EQ(maxDepth, 1);
    EXPECT_EQ(heard, (V{"event:hit", "complete:shot", "end:shot"}))
        << "the end of the replaced entry follows its completion";
    EXPECT_FALSE(first.IsValid());
    EXPECT_EQ(state.GetCurrent(0), next);
    EXPECT_EQ(next.trackTime(), 0) << "the new entry starts on the next update";

    heard.clear();
    // Ten steps finish the loop, whose callback sets the one-shot again; the other two play its
    // first 0.2 s, enough to reach "hit".
    Steps(12, 0.1f);
    EXPECT_EQ(heard, (V{"event:start", "event:a", "event:b", "event:end", "complete:loop",
                        "end:loop", "event:hit"}))
        << "replaced at its seam, the loop raises nothing of the pass it never plays";
    EXPECT_EQ(state.GetCurrent(0).animationName(), "shot");
}

TEST_F(AnimationStateTest, TimeScalesStretchTheWallLength) {
    struct Case {
        float entryScale, stateScale;
        int frames;  // frames of 1/60 s until completion
    };
    // The two scales multiply, so the count is 0.5 s * 60 / (entry * state): a scale of 0.5 alone
    // gives 60 frames, and 2 * 0.5 cancels out to 30.
    for (const Case& c :
         {Case{1, 1, 30}, Case{0.5f, 1, 60}, Case{1, 0.5f, 60}, Case{2, 0.5f, 30}}) {
        AnimationState s(data);
        s.SetTimeScale(c.stateScale);
        int frames = 0;
        bool done = false;
        TrackEntry entry = s.SetAnimation(0, "shot", false);  // 0.5 s long
        entry.SetTimeScale(c.entryScale);
        entry.SetComplete([&](TrackEntry) { done = true; });
        EXPECT_FLOAT_EQ(entry.animationDuration(), 0.5f) << "the length is the unscaled one";
        // The limit ends the test with a failure instead of a hang if completion never comes.
        while (!done && frames < 1000) {
            s.Update(1 / 60.f);
            ++frames;
        }
        EXPECT_EQ(frames, c.frames) << "entry " << c.entryScale << ", state " << c.stateScale;
    }
}

TEST_F(AnimationStateTest, StaleHandlesAreHarmless) {
    TrackEntry old = state.SetAnimation(0, "loop", true);
    int calls = 0;
    state.SetAnimation(0, "shot", false);
    EXPECT_FALSE(old.IsValid());
    // Setters on a stale handle must do nothing. A handle that knew only its slot would change
    // whichever entry lives there next.
    old.SetComplete([&](TrackEntry) { ++calls; });
    old.SetTimeScale(5);
    EXPECT_EQ(old.animationName(), "");
    EXPECT_EQ(old.trackTime(), 0);
    TrackEntry reused = state.SetAnimation(1, "loop", true);  // may reuse the freed slot
    // Two seconds let the new loop complete, so a callback that had wrongly reached it would be
    // counted.
    Steps(20, 0.1f);
    EXPECT_EQ(calls, 0);
    EXPECT_FLOAT_EQ(reused.timeScale(), 1) << "the old handle never reaches the new entry";

    TrackEntry orphan;
    {
        AnimationState gone(data);
        // The handle outlives its state, so it must be able to tell that the state is gone before
        // it reads anything from it.
        orphan = gone.SetAnimation(0, "loop", true);
        EXPECT_TRUE(orphan.IsValid());
    }
    EXPECT_FALSE(orphan.IsValid()) << "its state is destroyed";
    orphan.SetLoop(false);
    EXPECT_FALSE(TrackEntry().IsValid());
}

TEST_F(AnimationStateTest, UnknownAnimationStillCompletes) {
    LogCapture log;
    bool done = false;
    // Asked to loop with a length of zero, the entry must still complete on its first update.
    TrackEntry entry = state.SetAnimation(0, "jump", true);
    EXPECT_TRUE(log.Contains("no animation named 'jump'"));
    ASSERT_TRUE(entry.IsValid());
    EXPECT_EQ(entry.animationDuration(), 0);
    entry.SetComplete([&](TrackEntry) { done = true; });
    state.Update(1 / 60.f);
    EXPECT_TRUE(done) << "nobody waits forever on missing content";
    // Valid tracks run from 0 to kMaxTracks - 1; outside that range the caller gets an invalid
    // handle.
    EXPECT_FALSE(state.SetAnimation(-1, "loop", true).IsValid());
    EXPECT_FALSE(state.SetAnimation(AnimationState::kMaxTracks, "loop", true).IsValid());
}

TEST_F(AnimationStateTest, ClearAndEmptyEndTheirEntries) {
    Listen();
    state.SetAnimation(0, "loop", true);
    state.AddAnimation(0, "shot", false);
    state.ClearTrack(0);
    // No update runs in between, so ClearTrack itself delivers the notices, the queued entry
    // first.
    EXPECT_EQ(heard, (V{"end:shot", "end:loop"})) << "queued and current both end at once";
    EXPECT_FALSE(state.GetCurrent(0).IsValid());

    heard.clear();
    state.SetAnimation(0, "loop", true);
    TrackEntry empty = state.SetEmptyAnimation(0);
    EXPECT_EQ(empty.animationName(), "<empty>");
    state.Update(0.1f);
    EXPECT_EQ(heard, (V{"end:loop", "complete:<empty>"}));
}

TEST_F(AnimationStateTest, AddAnimationFollowsAfterThePassAndTheDelay) {
    Listen();
    state.SetAnimation(0, "shot", false);  // 0.5 s
    // The delay counts from the end of the pass: 0.5 + 0.2 = 0.7 s, so six steps are too few and
    // the seventh switches.
    TrackEntry next = state.AddAnimation(0, "other", false, 0.2f);
    Steps(6, 0.1f);
    EXPECT_EQ(state.GetCurrent(0).animationName(), "shot") << "0.6 s: still within the delay";
    state.Update(0.1f);
    EXPECT_EQ(state.GetCurrent(0), next);
    EXPECT_EQ(heard, (V{"event:hit", "complete:shot", "end:shot"}));

    TrackEntry waiting = state.AddAnimation(2, "shot", false, 0.3f);
    EXPECT_FLOAT_EQ(waiting.delay(), 0.3f) << "an empty track waits the delay itself";
    Steps(2, 0.1f);
    EXPECT_EQ(waiting.trackTime(), 0);
    // Four steps make 0.4 s. Of these 0.3 s are the wait, and the remaining 0.1 s is already track
    // time.
    Steps(2, 0.1f);
    EXPECT_NEAR(waiting.trackTime(), 0.1f, 1e-5f);
}

TEST_F(AnimationStateTest, HigherTracksWinAndReplacedAnimationsLeaveNoSlotBehind) {
    Skeleton skeleton(data);
    state.SetAnimation(0, "loop", true);
    state.SetAnimation(1, "other", true);
    // At 0.5 s track 0 alone would turn root to 50 degrees and track 1 turns it to -50, so the
    // sign shows which track won.
    state.Update(0.5f);
    state.Apply(skeleton);
    EXPECT_FLOAT_EQ(skeleton.FindBone("root")->rotation, -50) << "track 1 keys root too";
    state.ClearTrack(1);
    // No time passes, so clearing the upper track must let the value of the lower one through on
    // the next Apply.
    state.Apply(skeleton);
    EXPECT_NEAR(skeleton.FindBone("root")->rotation, 50, 1e-3f);

    state.SetAnimation(2, "spark", true);
    state.Update(0.1f);
    state.Apply(skeleton);
    ASSERT_NE(skeleton.FindSlot("fx")->attachment, nullptr);
    state.SetAnimation(2, "shot", false);
    // Applied before any update: the picture left by "spark" must go as soon as its entry is
    // replaced, even though "shot" has not advanced yet.
    state.Apply(skeleton);
    EXPECT_EQ(skeleton.FindSlot("fx")->attachment, nullptr) << "back to the set-up attachment";
    state.Update(0.25f);
    state.Apply(skeleton);
    EXPECT_NEAR(skeleton.FindBone("arm")->x, 2.5f, 1e-4f);
    // Apply still has to write the skeleton when no track is left, otherwise the arm would stay at
    // 2.5.
    state.ClearTracks();
    state.Apply(skeleton);
    EXPECT_EQ(skeleton.FindBone("arm")->x, 0) << "with nothing playing, bones rest in set-up";
}
