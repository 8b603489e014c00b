// Sequences: timeline placement, loops, callbacks at their place, kills and completion from
// inside, children whose target dies, and the rules for building one.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Harness.h"
#include "platform/system/Log.h"
#include "platform/time/Time.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

using namespace platform;

namespace {

// Builds sequences from small tweens and callbacks, advances the harness clock by known amounts
// and compares the values written with the place on the timeline. Each test gets a fresh harness
// with one target object, whose transform the move and scale tweens drive; other tweens write into
// local floats. Linear eases make the expected values plain fractions of the elapsed time. Tests
// that check counts of callbacks let the timeline run past its end, or end it early, before they
// look.
class SequenceTest : public ::testing::Test {
protected:
    Harness h;
    Object* obj = h.scene().Create("target");
    // The initialisers run in declaration order: the scene needs the harness, and this reference
    // needs the object.
    Transform& t = obj->transform();

    // The setter keeps a reference to `out`, so that float must outlive the tween. The null target
    // leaves the tween tied to no object.
    static Tween LinearFloat(float& out, float from, float to, float duration) {
        return Tweens::Float(nullptr, from, to, duration, [&out](float v) { out = v; })
            .SetEase(Ease::Linear);
    }
};

}  // namespace

TEST_F(SequenceTest, AppendJoinIntervalAndCallbackPlayInTheirPlace) {
    float calledAt = -1;
    int completes = 0;
    Sequence seq = Tweens::Sequence();
    seq.Append(Tweens::LocalMoveX(t, 1, 0.5f).SetEase(Ease::Linear))
        .Append(Tweens::LocalMoveY(t, 1, 0.5f).SetEase(Ease::Linear))
        .Join(Tweens::Scale(t, 2.f, 0.5f).SetEase(Ease::Linear))
        .AppendInterval(0.25f)
        .AppendCallback([&] { calledAt = Time::time(); })
        .OnComplete([&] { ++completes; });
    // 0.5 for the first move, 0.5 shared by the second move and the joined scale, and 0.25 of
    // interval.
    EXPECT_FLOAT_EQ(seq.Duration(), 1.25f);
    EXPECT_EQ(Tweens::ActiveCount(), 1) << "the children belong to the sequence";

    h.RunFor(0.25);
    // Progress comes in whole frames, so values read in mid-motion get a tolerance of about one
    // frame.
    EXPECT_NEAR(t.localPosition.x, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(t.localPosition.y, 0);
    EXPECT_FLOAT_EQ(t.localScale.x, 1) << "a joined tween waits for its partner";
    h.RunFor(0.5);
    EXPECT_FLOAT_EQ(t.localPosition.x, 1);
    EXPECT_NEAR(t.localPosition.y, 0.5f, 0.02f);
    // At 0.75 s the joined scale is half way from 1 to 2, in step with the move along y that it
    // was joined to.
    EXPECT_NEAR(t.localScale.x, 1.5f, 0.02f);
    // Reaches 1.15 s, inside the interval that runs from 1.0 to 1.25.
    h.RunFor(0.4);
    EXPECT_EQ(calledAt, -1) << "the interval holds the callback back";
    h.RunFor(0.2);
    EXPECT_NEAR(calledAt, 1.25f, 0.02f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(SequenceTest, AppendedTweensOnOneTargetStartWhereThePreviousEnded) {
    t.localPosition.x = 0;
    Tweens::Sequence()
        .Append(Tweens::LocalMoveX(t, 1, 0.5f).SetEase(Ease::Linear))
        .Append(Tweens::LocalMoveX(t, 3, 0.5f).SetEase(Ease::Linear));
    // The second move takes its start when its turn comes: half way from 1 to 3 is 2. A start read
    // while building would have been 0, giving 1.5.
    h.RunFor(0.75);
    EXPECT_NEAR(t.localPosition.x, 2, 0.05f);
    h.RunFor(0.3);
    EXPECT_FLOAT_EQ(t.localPosition.x, 3);
}

TEST_F(SequenceTest, InsertAndPrependPlaceByTime) {
    float a = 0;
    float calledAt = -1;
    Sequence seq = Tweens::Sequence()
                       .Insert(0.5f, LinearFloat(a, 0, 1, 0.5f))
                       .InsertCallback(0.25f, [&] { calledAt = Time::time(); })
                       .PrependInterval(0.5f);
    // The inserted tween ends at 0.5 + 0.5 = 1, and the prepended interval shifts what is already
    // there by 0.5. The callback moves from 0.25 to 0.75 and the tween's start from 0.5 to 1.
    EXPECT_FLOAT_EQ(seq.Duration(), 1.5f);
    h.RunFor(1);
    EXPECT_NEAR(calledAt, 0.75f, 0.02f);
    EXPECT_FLOAT_EQ(a, 0);
    h.RunFor(0.25);
    EXPECT_NEAR(a, 0.5f, 0.02f);
}

TEST_F(SequenceTest, LoopsOfASequence) {
    struct Case {
        LoopType type;
        float atThreeQuarters;  // 0.25 s into the second loop
        float atEnd;            // after three loops
        int callbacksEach;      // how often each callback (at 0 and at the end) ran
    };
    // In the second loop Incremental adds one full pass: 1 + 0.5 = 1.5, and 3 after three. Yoyo
    // runs forward, back, forward, so it meets the end at 0.5 and 1.5 s and the start at 0 and 1
    // s, twice each.
    const Case cases[] = {
        {LoopType::Restart, 0.5f, 1, 3},
        // Back and forth: a callback on a turning point runs once per crossing.
        {LoopType::Yoyo, 0.5f, 1, 2},
        {LoopType::Incremental, 1.5f, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        float value = -1;
        int atStart = 0, atEnd = 0, steps = 0, completes = 0;
        Tweens::Sequence()
            .InsertCallback(0, [&] { ++atStart; })
            .Append(LinearFloat(value, 0, 1, 0.5f))
            .AppendCallback([&] { ++atEnd; })
            .SetLoops(3, c.type)
            .OnStepComplete([&] { ++steps; })
            .OnComplete([&] { ++completes; });
        h.RunFor(0.75);
        EXPECT_NEAR(value, c.atThreeQuarters, 0.02f);
        // Reaches 1.75 s, past the 1.5 s of three loops, so the sequence is finished before the
        // locals its callbacks refer to go out of scope.
        h.RunFor(1);
        EXPECT_FLOAT_EQ(value, c.atEnd);
        EXPECT_EQ(atStart, c.callbacksEach);
        EXPECT_EQ(atEnd, c.callbacksEach);
        EXPECT_EQ(steps, 3);
        EXPECT_EQ(completes, 1);
    }
}

TEST_F(SequenceTest, KilledFromItsOwnCallbackStopsAtOnce) {
    float first = -1, second = -1;
    int kills = 0;
    Sequence seq = Tweens::Sequence();
    // The callback sits at 0.25 s, between the two floats, and reaches the sequence through the
    // `seq` handle declared before it.
    seq.Append(LinearFloat(first, 0, 1, 0.25f))
        .AppendCallback([&] { seq.Kill(); })
        .Append(LinearFloat(second, 0, 1, 0.25f))
        .OnKill([&] { ++kills; })
        .OnComplete([] { FAIL() << "killed sequences do not complete"; });
    h.RunFor(1);
    EXPECT_FLOAT_EQ(first, 1);
    // Still the initial -1: the second tween did not even write its start value.
    EXPECT_EQ(second, -1) << "nothing after the kill plays";
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(SequenceTest, CompleteFinishesThisPassOnceAndJumpsToTheEnd) {
    int before = 0, after = 0, completes = 0;
    Sequence seq = Tweens::Sequence();
    seq.AppendCallback([&] { ++before; })
        .Append(Tweens::LocalMoveX(t, 5, 1))
        .AppendCallback([&] { ++after; })
        .SetLoops(3)
        .OnComplete([&] { ++completes; });
    h.RunFor(0.5);
    ASSERT_EQ(before, 1);
    // Half way through the first of three loops, so the first callback has run and the last one is
    // still ahead.
    seq.Kill(true);
    EXPECT_EQ(before, 1) << "skipped loops are passed silently";
    EXPECT_EQ(after, 1) << "the callback still ahead in this loop runs once";
    EXPECT_FLOAT_EQ(t.localPosition.x, 5);
    EXPECT_EQ(completes, 1);
    // Completing from inside one of its own callbacks works the same.
    int tail = 0;
    // The handle is declared first so that the callback can refer to it. `completes` carries on
    // from 1, hence the 2 expected below.
    Sequence inner = Tweens::Sequence();
    inner.AppendCallback([&] { inner.Complete(); })
        .AppendInterval(1)
        .AppendCallback([&] { ++tail; })
        .OnComplete([&] { ++completes; });
    h.RunFrames(2);
    EXPECT_EQ(tail, 1);
    EXPECT_EQ(completes, 2);
}

TEST_F(SequenceTest, ChildWhoseTargetDiesIsSkippedAndTheSequenceGoesOn) {
    Object* other = h.scene().Create("other");
    int completes = 0;
    int childCallbacks = 0;
    Tweens::Sequence()
        .Append(Tweens::LocalMoveX(t, 1, 0.25f).OnComplete([&] { ++childCallbacks; }))
        .Append(Tweens::LocalMoveX(other->transform(), 1, 0.25f))
        .OnComplete([&] { ++completes; });
    h.RunFor(0.1);
    // At 0.1 s the first child is in the middle of its move. Its own completion must not run,
    // while the second child and the sequence still finish.
    Object::Destroy(obj);
    h.RunFor(1);
    EXPECT_EQ(childCallbacks, 0);
    EXPECT_FLOAT_EQ(other->transform().localPosition.x, 1);
    EXPECT_EQ(completes, 1);
}

TEST_F(SequenceTest, NestedSequencePlaysInsideItsParentBothWays) {
    float x = 0, y = 0;
    Sequence inner =
        Tweens::Sequence().Append(LinearFloat(x, 0, 1, 0.25f)).Append(LinearFloat(y, 0, 1, 0.25f));
    // One pass lasts 0.25 + 0.5 = 0.75 s, both ways 1.5 s. A time T on the way back is the same
    // point as 1.5 - T on the way out: 0.875 matches 0.625, and 1.125 matches 0.375.
    Tweens::Sequence().AppendInterval(0.25f).Append(inner).SetLoops(2, LoopType::Yoyo);
    h.RunFor(0.625);  // inner at 0.375: x done, y half way
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_NEAR(y, 0.5f, 0.05f);
    h.RunFor(0.25);  // on the way back, at the same point of the timeline
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_NEAR(y, 0.5f, 0.05f);
    h.RunFor(0.25);  // outer at 0.375: inner at 0.125, y back at its start
    EXPECT_NEAR(x, 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(y, 0);
    h.RunFor(0.5);
    EXPECT_FLOAT_EQ(x, 0);
    EXPECT_FLOAT_EQ(y, 0);
}

TEST_F(SequenceTest, BuildingRulesAreEnforcedWithALogLine) {
    LogCapture log;
    float running = 0, child = 0, late = -1;
    Tween alone = LinearFloat(running, 0, 1, 1);
    // One frame is enough to start the tween, which bars it from joining a sequence.
    h.RunFrames(1);
    Sequence seq = Tweens::Sequence();
    seq.Append(alone);
    EXPECT_TRUE(log.Contains("[Tween] A tween joins one sequence only, before it starts"));
    Tween endless = LinearFloat(child, 0, 1, 0.5f).SetLoops(-1);
    seq.Append(endless);
    EXPECT_TRUE(log.Contains("Endless loops cannot play inside a sequence"));
    // The endless child is accepted but counted as a single pass of 0.5 s.
    EXPECT_FLOAT_EQ(seq.Duration(), 0.5f);
    // A child is controlled by its sequence, so the kill is refused and the handle stays active
    // and playing.
    endless.Kill();
    EXPECT_TRUE(log.Contains("Cannot kill a tween inside a sequence"));
    EXPECT_TRUE(endless.IsActive());
    EXPECT_TRUE(endless.IsPlaying());

    // This frame starts the sequence and closes it to further appends. The duration stays at 0.5
    // s.
    h.RunFrames(1);
    seq.Append(LinearFloat(late, 0, 1, 0.5f));
    EXPECT_TRUE(log.Contains("[Tween] A sequence is built before it starts"));
    EXPECT_FLOAT_EQ(seq.Duration(), 0.5f);
    h.RunFor(1);
    EXPECT_FLOAT_EQ(child, 1) << "played once";
    EXPECT_FALSE(endless.IsActive());
    EXPECT_FLOAT_EQ(late, 1) << "refused by the sequence, it ran on its own";
    EXPECT_GT(running, 0.9f) << "the running tween was left alone";
}
