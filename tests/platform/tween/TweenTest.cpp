// Value and transform tweens: timing, clocks, loops, rotation modes, relative and From,
// callbacks, kills from anywhere, targets that die, and stale handles.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Harness.h"
#include "platform/system/Log.h"
#include "platform/time/Time.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

using namespace platform;

namespace {

// Drives single tweens frame by frame through the harness and checks three things: the values
// written, the order of callbacks and the state seen through handles. The fixture supplies a
// target object, a float that linear tweens write to and an event list that recorded callbacks
// append to. A typical test creates a tween, runs the clock for a known time and compares the
// result with a hand-computed point. Since tweens advance in whole frames, mid-motion checks use
// tolerances, and end values are mostly checked after running slightly past the end. This constant
// is the length of one such frame as a float.
constexpr float kStep = static_cast<float>(Harness::kStep);

class TweenTest : public ::testing::Test {
protected:
    Harness h;
    Object* obj = h.scene().Create("target");
    Transform& t = obj->transform();
    // Starts outside the 0..1 range of Linear01, so a tween that has written nothing yet can be
    // told from one at its start.
    float value = -1;
    std::vector<std::string> events;

    // Runs 0 to 1 linearly, so with a duration of 1 the value reads directly as elapsed seconds.
    // The tween is tied to `obj` and ends when that object is destroyed.
    Tween Linear01(float duration) {
        return Tweens::Float(obj, 0, 1, duration, [this](float v) { value = v; })
            .SetEase(Ease::Linear);
    }
    // Records every callback of a tween, tagged with `name`.
    template <class T>
    T& Record(T& tween, const std::string& name) {
        // The handlers keep `this` and their own copy of the name, so the string passed in may be
        // a temporary. Setting one of these callbacks again later replaces the recording one.
        tween.OnStart([this, name] { events.push_back(name + ".start"); })
            .OnStepComplete([this, name] { events.push_back(name + ".step"); })
            .OnComplete([this, name] { events.push_back(name + ".complete"); })
            .OnKill([this, name] { events.push_back(name + ".kill"); });
        return tween;
    }
};

// Creates tweens from inside the frame's Update phase of one chosen frame.
class UpdateHook : public Cloneable<UpdateHook> {
public:
    int frame = 1;
    std::function<void()> action;
    void Update() override {
        // Compares for equality, so the action is tied to the one chosen frame, and an empty
        // action is skipped rather than called.
        if (Time::frameCount() == frame && action) action();
    }
};

}  // namespace

TEST_F(TweenTest, DelayCountsFirstThenTheValueRunsForItsDuration) {
    // The whole run takes 0.75 s: 0.25 of delay, then 0.5 of motion.
    Tween tween = Linear01(0.5f).SetDelay(0.25f);
    Record(tween, "a");
    h.RunFor(0.2);
    EXPECT_EQ(value, -1) << "nothing is written during the delay";
    EXPECT_TRUE(events.empty());
    h.RunFor(0.3);  // 0.25 s into the value
    EXPECT_NEAR(value, 0.5f, 0.02f);
    // Elapsed leaves the delay out: 0.5 s have passed since creation, but only 0.25 of them count.
    EXPECT_NEAR(tween.Elapsed(), 0.25f, 0.02f);
    EXPECT_FLOAT_EQ(tween.Duration(), 0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"a.start"}));
    h.RunFor(0.3);
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"a.start", "a.step", "a.complete", "a.kill"}));
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, TweenMadeDuringAFrameStartsCountingOnTheNextFrame) {
    auto* hook = obj->AddComponent<UpdateHook>();
    // The tween is made during frame 2, so the third frame is the first to advance it, by exactly
    // one step.
    hook->frame = 2;
    hook->action = [this] { Linear01(1); };
    h.RunFrames(2);
    EXPECT_EQ(value, -1) << "not advanced in the frame that made it";
    h.RunFrames(1);
    EXPECT_NEAR(value, kStep, 1e-6f);
    // One made inside a tween callback during the pass waits too.
    float second = -1;
    // With no delay the call fires in the next frame, while tweens are being advanced. The tween
    // it creates must sit out the rest of that pass and move by one step in the frame after.
    Tweens::DelayedCall(0, [&] {
        Tweens::Float(nullptr, 0, 1, 1, [&](float v) { second = v; }).SetEase(Ease::Linear);
    });
    h.RunFrames(1);
    EXPECT_EQ(second, -1);
    h.RunFrames(1);
    EXPECT_NEAR(second, kStep, 1e-6f);
}

TEST_F(TweenTest, ScaledTweensFreezeAtTimeScaleZeroWhileRealTimeOnesMove) {
    float real = -1;
    bool realCallFired = false, scaledCallFired = false;
    Linear01(1);
    Tweens::Float(nullptr, 0, 1, 1, [&](float v) { real = v; }).SetEase(Ease::Linear).SetRealTime();
    // The last argument puts this call on real time, so it comes due at 0.5 s even though scaled
    // time has stopped at 0.25.
    Tweens::DelayedCall(
        0.5f, [&] { realCallFired = true; }, true);
    Tweens::DelayedCall(0.5f, [&] { scaledCallFired = true; });
    h.RunFor(0.25);
    Time::SetTimeScale(0);
    h.RunFor(0.5);
    EXPECT_NEAR(value, 0.25f, 0.02f);
    EXPECT_NEAR(real, 0.75f, 0.02f);
    EXPECT_TRUE(realCallFired);
    EXPECT_FALSE(scaledCallFired);
    Time::SetTimeScale(2);
    // Fifteen frames are about 0.25 s of real time. At scale 2 they add 0.5 to the frozen 0.25.
    h.RunFrames(15);
    EXPECT_NEAR(value, 0.75f, 0.02f) << "scaled time runs twice as fast";
}

TEST_F(TweenTest, KillWithCompleteRunsCompletionAndKillWithoutDoesNot) {
    Tween a = Linear01(1);
    Record(a, "a");
    Tween b = Tweens::LocalMove(t, {4, 0, 0}, 1);
    Record(b, "b");
    h.RunFor(0.25);
    a.Kill(true);
    EXPECT_FLOAT_EQ(value, 1) << "jumped to the end";
    b.Kill();
    // Unlike the tweens from Linear01, this move keeps the default ease, so the expected place is
    // the eased quarter of the way to 4.
    EXPECT_NEAR(t.localPosition.x, 4 * EaseValue(kDefaultEase, 0.25f), 0.05f)
        << "left where it was";
    EXPECT_EQ(events, (std::vector<std::string>{"a.start", "b.start", "a.step", "a.complete",
                                                "a.kill", "b.kill"}));
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    // A delayed call completed early makes its call, once.
    int calls = 0;
    Tween call = Tweens::DelayedCall(5, [&] { ++calls; });
    // The first call makes the delayed call and ends it; the second finds an inactive handle.
    // Running 6 s then passes the original due time of 5 s to show that nothing is left waiting.
    call.Kill(true);
    call.Kill(true);
    h.RunFor(6);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, StaleHandlesAreHarmlessEvenWhenTheirSlotIsReused) {
    Tween old = Linear01(0.1f);
    h.RunFor(0.2);
    ASSERT_FALSE(old.IsActive());
    Tween fresh = Linear01(1);
    // Both handles now name the same slot, so the calls below would hit the new tween if a handle
    // were matched by index alone.
    ASSERT_EQ(fresh.id().index, old.id().index) << "the finished tween's slot is reused";
    old.Kill(true);
    old.Pause();
    old.SetLoops(3).OnComplete([] { FAIL() << "a stale handle reached the new tween"; });
    EXPECT_TRUE(fresh.IsPlaying());
    EXPECT_EQ(old.Elapsed(), 0);
    h.RunFor(0.5);
    EXPECT_NEAR(value, 0.5f, 0.02f);
    Tween empty;
    empty.Kill(true);
    empty.Complete();
    // Setters on a handle that was never bound still return a handle, so call chains keep working.
    EXPECT_FALSE(empty.SetEase(Ease::InBack).IsActive());
}

TEST(TweenEngineTest, HandlesOfAnEarlierEngineDoNothingInTheNextOne) {
    Tween old;
    {
        // The inner scope ends this engine while `old` still holds its handle.
        Harness first;
        old = Tweens::DelayedCall(1, [] {});
    }
    old.Kill();  // its engine is gone
    Harness second;
    bool done = false;
    Tween fresh = Tweens::DelayedCall(0.1f, [&] { done = true; });
    // Both engines start counting afresh, so index and generation match. These two numbers alone
    // cannot tell the old handle from the new one, yet the kill below must not reach the new
    // tween.
    ASSERT_EQ(fresh.id().index, old.id().index);
    ASSERT_EQ(fresh.id().generation, old.id().generation);
    old.Kill();
    EXPECT_TRUE(fresh.IsActive());
    second.RunFor(0.2);
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, PausedTweenHoldsUntilPlayedAgain) {
    Tween tween = Linear01(1);
    h.RunFor(0.25);
    tween.Pause();
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_TRUE(tween.IsActive());
    // A full second passes without progress. After Play the tween goes on from 0.25 and reaches
    // 0.5, with no catching up.
    h.RunFor(1);
    EXPECT_NEAR(value, 0.25f, 0.02f);
    tween.Play();
    h.RunFor(0.25);
    EXPECT_NEAR(value, 0.5f, 0.02f);
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
    struct Case {
        LoopType type;
        float atOneAndAQuarter;  // value 1.25 s into loops of 1 s from 0 to 1
        float atEnd;             // after two loops
    };
    // At 1.25 s each tween is a quarter into its second loop. Restart gives 0.25 again, Yoyo comes
    // back from 1 to 0.75, and Incremental adds the finished loop for 1.25. Two loops thus end at
    // 1, 0 and 2.
    const Case cases[] = {
        {LoopType::Restart, 0.25f, 1},
        {LoopType::Yoyo, 0.75f, 0},
        {LoopType::Incremental, 1.25f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        int steps = 0, completes = 0;
        Linear01(1).SetLoops(2, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] {
            ++completes;
        });
        // Together with the second run this makes 2.25 s, so the two loops finish before the
        // counters go out of scope.
        h.RunFor(1.25);
        EXPECT_NEAR(value, c.atOneAndAQuarter, 0.02f);
        EXPECT_EQ(steps, 1);
        h.RunFor(1);
        EXPECT_FLOAT_EQ(value, c.atEnd);
        EXPECT_EQ(steps, 2);
        EXPECT_EQ(completes, 1);
    }
    // Endless loops never complete; Complete() ends them with the current loop.
    int completes = 0;
    Tween forever = Linear01(0.5f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completes; });
    EXPECT_TRUE(std::isinf(forever.Duration()));
    // 10.25 / 0.5 = 20.5: twenty loops are done, and an even number of them means the value is
    // rising, half way up.
    h.RunFor(10.25);  // loop 20, going up
    EXPECT_TRUE(forever.IsActive());
    EXPECT_NEAR(value, 0.5f, 0.05f);
    // Ends on the upward loop, so the final value is 1; on a downward loop it would be the other
    // end.
    forever.Complete();
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, YoyoPlaysItsEaseBackwards) {
    Tweens::LocalMoveX(t, 1, 1).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
    // InQuad squares the time, so the mirrored value is 0.75 * 0.75 = 0.5625. Easing the way back
    // afresh would give 1 - 0.0625 = 0.9375 instead.
    h.RunFor(1.25);  // a quarter into the way back: the forward value at 0.75
    EXPECT_NEAR(t.localPosition.x, EaseValue(Ease::InQuad, 0.75f), 0.02f);
}

TEST_F(TweenTest, RotationModes) {
    struct Case {
        float start, degrees;
        RotateMode mode;
        float half, end;
    };
    // Fast turns the short way and leaves the angle unwrapped: 350 + 20 = 370 and 10 - 20 = -10.
    // FastBeyond360 makes the full turns asked for, and LocalAxisAdd treats the degrees as an
    // offset: 30 + 90 = 120.
    const Case cases[] = {
        {350, 10, RotateMode::Fast, 360, 370},  // 20 degrees through 0, not 340 back
        {10, 350, RotateMode::Fast, 0, -10},
        {0, 720, RotateMode::FastBeyond360, 360, 720},
        {30, 90, RotateMode::LocalAxisAdd, 75, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        t.localRotation = c.start;
        Tweens::Rotate(t, c.degrees, 1, c.mode).SetEase(Ease::Linear);
        h.RunFor(0.5);
        EXPECT_NEAR(t.localRotation, c.half, 0.5f);
        h.RunFor(0.6);
        EXPECT_FLOAT_EQ(t.localRotation, c.end);
    }
    // A relative rotation adds, whatever the mode.
    t.localRotation = 100;
    // 100 + 300 = 400. Treating 300 as an offset also avoids the short way round, which would turn
    // by -60.
    Tweens::LocalRotate(t, 300, 0.5f).SetRelative();
    h.RunFor(0.6);
    EXPECT_FLOAT_EQ(t.localRotation, 400);
}

TEST_F(TweenTest, WorldMovesAndRotationsUnderAParent) {
    Object* parent = h.scene().Create("parent");
    parent->transform().localPosition = {10, 0, 0};
    parent->transform().localRotation = 90;
    t.SetParent(&parent->transform(), false);
    // The parent stands at (10, 0) and is turned by 90 degrees, so the goal is an offset of (0, 5)
    // in world space, which is (5, 0) in local space.
    Tweens::Move(t, {10, 5, 0}, 0.5f);
    Tweens::Rotate(t, 180, 0.5f);
    h.RunFor(0.6);
    EXPECT_NEAR(t.GetPosition().x, 10, 1e-4f);
    EXPECT_NEAR(t.GetPosition().y, 5, 1e-4f);
    EXPECT_NEAR(t.localPosition.x, 5, 1e-4f) << "world y 5 is local x 5 under a quarter turn";
    EXPECT_NEAR(t.GetRotation(), 180, 1e-3f);
    // Axis moves leave the other axis to whoever else moves it.
    Tweens::MoveY(t, 0, 0.5f);
    // Written after the axis move was created. World y falls to 0 while this local y of 3 survives
    // as world x 10 - 3 = 7.
    t.localPosition.y = 3;  // local y is world -x under the parent's turn
    h.RunFor(0.6);
    EXPECT_NEAR(t.GetPosition().y, 0, 1e-4f);
    EXPECT_NEAR(t.GetPosition().x, 7, 1e-4f);
}

TEST_F(TweenTest, RelativeAndFrom) {
    t.localPosition = {2, 2, 0};
    // Relative means an offset from the start: (2, 2) + (1, -1) = (3, 1).
    Tweens::LocalMove(t, {1, -1, 0}, 0.5f).SetRelative();
    h.RunFor(0.6);
    EXPECT_EQ(t.localPosition, (Vector3{3, 1, 0}));

    // From: the target shows the given value at once and returns to where it was.
    t.localScale = {1, 1, 1};
    Tweens::Scale(t, 0.f, 0.5f).From();
    // Checked before a single frame has run, since From writes the given value during the call.
    EXPECT_EQ(t.localScale, (Vector3{0, 0, 0}));
    h.RunFor(0.25);
    // Above half at half time, because the default ease is ahead of linear there.
    EXPECT_GT(t.localScale.x, 0.5f);
    h.RunFor(0.3);
    EXPECT_EQ(t.localScale, (Vector3{1, 1, 1}));

    // Relative From: from current + offset back to current.
    t.localPosition = {5, 0, 0};
    // SetRelative comes before From, which writes the start at once: 5 + 3 = 8, then back to 5.
    Tweens::LocalMoveX(t, 3, 0.5f).SetRelative().From();
    EXPECT_FLOAT_EQ(t.localPosition.x, 8);
    h.RunFor(0.6);
    EXPECT_FLOAT_EQ(t.localPosition.x, 5);

    // A float with its own start plays the other way.
    Linear01(0.5f).From();
    // The two ends are swapped, so the setter gets 1 immediately and the tween finishes at 0.
    EXPECT_FLOAT_EQ(value, 1);
    h.RunFor(0.6);
    EXPECT_FLOAT_EQ(value, 0);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    Tweens::LocalMoveX(t, 10, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
    h.RunFor(0.25);
    // The start is taken at 0.5 s, after this change. Half way from 6 to 10 is 8.
    t.localPosition.x = 6;  // moved by something else while the tween waits
    h.RunFor(0.5);          // 0.25 s into the move
    EXPECT_NEAR(t.localPosition.x, 8, 0.1f);
}

TEST_F(TweenTest, GenericValueColourAlphaAndCurveTweens) {
    Vector2 v2{0, 0};
    Vector3 v3{1, 1, 1};
    Color colour{1, 0, 0, 1};
    Color faded{0.2f, 0.4f, 0.6f, 1};
    // These tweens read and write through lambdas that refer to the locals above, so those locals
    // must outlive them. The object passed first is only what the tweens are tied to.
    Tweens::To<Vector2>(
        obj, [&] { return v2; }, [&](Vector2 v) { v2 = v; }, Vector2{4, 8}, 0.5f);
    Tweens::To<Vector3>(
        obj, [&] { return v3; }, [&](Vector3 v) { v3 = v; }, Vector3{3, 3, 3}, 0.5f);
    Tweens::ToColor(
        obj, [&] { return colour; }, [&](Color c) { colour = c; }, Color{0, 0, 1, 0}, 0.5f);
    Tweens::ToAlpha(
        obj, [&] { return faded; }, [&](Color c) { faded = c; }, 0, 0.5f)
        .SetEase(Ease::Linear);
    h.RunFor(0.25);
    EXPECT_NEAR(faded.a, 0.5f, 0.02f);
    // For this change to survive, the alpha tween must read the current colour at each write and
    // replace only its alpha, not write back a colour saved at the start.
    faded.g = 0.9f;  // someone else changes the tint: alpha tweens leave it alone
    h.RunFor(0.3);
    EXPECT_EQ(v2, (Vector2{4, 8}));
    EXPECT_EQ(v3, (Vector3{3, 3, 3}));
    EXPECT_EQ(colour, (Color{0, 0, 1, 0}));
    EXPECT_EQ(faded, (Color{0.2f, 0.9f, 0.6f, 0}));

    // An authored curve eases the tween over its time.
    AnimationCurve bump{{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}};
    // The curve returns to 0 at its last key, so the tween completes at its start value rather
    // than at 1.
    Linear01(1).SetEase(bump);
    h.RunFor(0.5);
    EXPECT_NEAR(value, 1, 0.01f);
    h.RunFor(0.6);
    EXPECT_FLOAT_EQ(value, 0);
}

TEST_F(TweenTest, DestroyedTargetEndsItsTweensSilently) {
    Object* other = h.scene().Create("other");
    auto* hook = other->AddComponent<UpdateHook>();
    Tween move = Tweens::Move(t, {5, 0, 0}, 1);
    // Its target is the component, not the object that carries it. Destroying the hook alone must
    // therefore end the tween while `other` lives on.
    Tween counter = Tweens::Float(hook, 0, 1, 1, [this](float v) { value = v; });
    Record(move, "move");
    Record(counter, "counter");
    h.RunFor(0.25);
    // Drops the two start events, so the list stays empty unless a destroyed target still triggers
    // a callback.
    events.clear();
    Object::Destroy(obj);
    Object::Destroy(hook);
    float before = value;
    h.RunFrames(1);
    EXPECT_TRUE(events.empty()) << "no completion, no kill callback";
    EXPECT_FLOAT_EQ(value, before) << "the frame of the destroy writes nothing more";
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(counter.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    // The handle is already inactive, so even a completing kill must not bring the recorded
    // callbacks back.
    move.Kill(true);
    EXPECT_TRUE(events.empty());
}

TEST_F(TweenTest, KillingFromInsideCallbacksIsSafe) {
    // Its own OnUpdate kills it: OnKill runs once, no completion, nothing more written.
    int updates = 0;
    // The handle is a named local because its own callback has to reach it.
    Tween self = Linear01(1);
    Record(self, "self");
    self.OnUpdate([&] {
        ++updates;
        self.Kill();
    });
    // Its own OnUpdate completes it.
    float done = -1;
    Tween selfComplete = Tweens::Float(nullptr, 0, 1, 1, [&](float v) { done = v; });
    Record(selfComplete, "selfComplete");
    // Completing from inside the update jumps to 1 and runs step, complete and kill once each. The
    // frames that follow must add nothing.
    selfComplete.OnUpdate([&] { selfComplete.Kill(true); });
    h.RunFrames(3);
    EXPECT_EQ(updates, 1);
    EXPECT_FLOAT_EQ(done, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"self.start", "self.kill", "selfComplete.start",
                                                "selfComplete.step", "selfComplete.complete",
                                                "selfComplete.kill"}));

    // A completion kills the tweens of a target and completes all others.
    events.clear();
    Object* other = h.scene().Create("other");
    Tween byTarget = Tweens::LocalMove(other->transform(), {1, 1, 0}, 5);
    Tween rest = Linear01(5);
    Tween first = Tweens::Float(nullptr, 0, 1, 0.1f, [](float) {});
    Record(byTarget, "byTarget");
    Record(rest, "rest");
    Record(first, "first");
    // Replaces the completion handler set by Record, so this one pushes the event itself to keep
    // the list comparable.
    first.OnComplete([&] {
        events.push_back("first.complete");
        // The tween was created on the transform, yet killing by the object finds it.
        EXPECT_EQ(Tweens::Kill(other), 1);
        // Counts only `rest`: `byTarget` has just been killed, and `first` is already completing.
        EXPECT_EQ(Tweens::KillAll(true), 1) << "the completing tween is not completed twice";
    });
    h.RunFor(0.2);
    // The kills take effect inside the callback, so the events of the other two tweens fall
    // between the completion of `first` and its own kill.
    EXPECT_EQ(events,
              (std::vector<std::string>{"byTarget.start", "rest.start", "first.start", "first.step",
                                        "first.complete", "byTarget.kill", "rest.step",
                                        "rest.complete", "rest.kill", "first.kill"}));
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, CompletionCanStartTheNextTweenOnTheSameTarget) {
    // The usual chain: a finished move starts another on the same transform (slot reused).
    int chained = 0;
    // The function refers to itself by reference, so it must be declared before use and outlive
    // the chain.
    std::function<void()> next = [&] {
        if (++chained < 5)
            Tweens::LocalMoveX(t, static_cast<float>(chained), 0.05f).OnComplete(next);
    };
    Tweens::LocalMoveX(t, 0, 0.05f).OnComplete(next);
    // The move to 0 completes first and starts the move to 1, and so on up to 4. The fifth
    // completion raises the count to 5 and starts nothing, which leaves x at 4.
    h.RunFor(1);
    EXPECT_EQ(chained, 5);
    EXPECT_FLOAT_EQ(t.localPosition.x, 4);
}

TEST_F(TweenTest, KillByIdAndCapacity) {
    Tweens::SetCapacity(50, 10);
    for (int i = 0; i < 6; ++i)
        Linear01(1).SetId(i % 2);
    // The ids alternate between 0 and 1, three tweens each, so killing id 1 leaves three for
    // KillAll.
    EXPECT_EQ(Tweens::ActiveCount(), 6);
    EXPECT_EQ(Tweens::KillById(1), 3);
    EXPECT_EQ(Tweens::ActiveCount(), 3);
    EXPECT_EQ(Tweens::KillAll(), 3);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, BadDurationsAreLoggedAndEndAtOnce) {
    LogCapture log;
    bool done = false;
    Linear01(-1).OnComplete([&] { done = true; });
    EXPECT_TRUE(log.Contains("[Tween] Duration -1 is not valid"));
    // A negative duration acts as zero length: one frame writes the end value and completes the
    // tween.
    h.RunFrames(1);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(value, 1);
    // Endless loops of no length move one loop a frame instead of freezing it.
    int steps = 0;
    Linear01(0).SetLoops(-1).OnStepComplete([&] { ++steps; });
    // Three frames give three loops. Without that limit, an endless loop of zero length would
    // never use up a frame's time.
    h.RunFrames(3);
    EXPECT_EQ(steps, 3);
}

TEST_F(TweenTest, SetTargetTiesADelayedCallToItsOwner) {
    auto* owner = obj->AddComponent<UpdateHook>();
    int calls = 0;
    Tweens::DelayedCall(0.5, [&] { ++calls; }).SetTarget(owner);
    Tween other = Tweens::DelayedCall(0.5, [&] { ++calls; }).SetTarget(owner);
    // Both pending calls carry the component as their target, so killing by it finds the two and
    // returns their number.
    EXPECT_EQ(Tweens::Kill(owner), 2);
    EXPECT_FALSE(other.IsActive());
    Tweens::DelayedCall(0.5, [&] { ++calls; }).SetTarget(owner);
    h.RunFor(0.25);
    // Destroyed at 0.25 s, before the third call is due at 0.5. None of the three calls may have
    // run by the end.
    Object::Destroy(owner);
    h.RunFor(0.5);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, ACallbackMayReplaceItselfWhileRunning) {
    std::vector<int> seen;
    Tween tween = Linear01(1);
    tween.OnUpdate([&] {
        seen.push_back(1);
        // A capture large enough to live on the heap: the running callback must survive this.
        std::vector<int> payload(64, 2);
        // The new callback owns a copy of the payload, since the local vector is gone when it
        // runs. It takes over from the next update, so three frames record 1, 2, 2.
        tween.OnUpdate([&seen, payload] { seen.push_back(payload[0]); });
    });
    h.RunFrames(3);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 2}));
}
