// Routines: waits across frames, scaled and real time, nesting, and stopping with their object.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/Harness.h"
#include "platform/routine/Routine.h"
#include "platform/system/Log.h"
#include "platform/time/Time.h"

using namespace platform;

namespace {

class Runner : public Cloneable<Runner> {
public:
    std::vector<int> frames;  // the frame on which each step ran

    Routine Steps() {
        frames.push_back(Time::frameCount());
        co_await NextFrame{};
        frames.push_back(Time::frameCount());
        co_await WaitSeconds{0.5f};
        frames.push_back(Time::frameCount());
        // Steps stays suspended until Child has finished, then goes on in the same frame.
        co_await Child();
        frames.push_back(Time::frameCount());
    }
    Routine Child() {
        co_await NextFrame{};
        // The minus sign tells the child's entry from those of Steps: frame 32 is written as -32.
        frames.push_back(-Time::frameCount());
    }
    Routine Real(float seconds) {
        co_await WaitRealSeconds{seconds};
        frames.push_back(Time::frameCount());
    }
    // The flag is only borrowed, so it must stay alive as long as the routine may still wait on
    // it.
    Routine Until(bool* flag) {
        co_await WaitUntil{[flag] { return *flag; }};
        frames.push_back(Time::frameCount());
    }
    Routine Forever() {
        for (;;) {
            frames.push_back(Time::frameCount());
            co_await NextFrame{};
        }
    }
};

}  // namespace

TEST(Routines, WaitsAcrossFramesInOrder) {
    Harness h;
    Runner* r = h.scene().Create("r")->AddComponent<Runner>();
    r->StartRoutine(r->Steps());
    // StartRoutine runs the body before it returns, so the first entry carries frame 0.
    EXPECT_EQ(r->frames, (std::vector<int>{0})) << "runs at once up to its first wait";
    h.RunFrames(1);
    EXPECT_EQ(r->frames, (std::vector<int>{0, 1}));
    // The wait begins on frame 1 and lasts 30 frames of 1/60 s, so it ends on frame 31. Child then
    // starts at once, and its own wait ends on frame 32.
    h.RunFrames(30);  // 0.5 s at 60 fps
    EXPECT_EQ(r->frames, (std::vector<int>{0, 1, 31}));
    h.RunFrames(1);
    EXPECT_EQ(r->frames, (std::vector<int>{0, 1, 31, -32, 32})) << "the awaited routine ends first";
}

TEST(Routines, ScaledWaitsFollowTheTimeScaleAndRealWaitsDoNot) {
    Harness h;
    Runner* scaled = h.scene().Create("s")->AddComponent<Runner>();
    Runner* real = h.scene().Create("r")->AddComponent<Runner>();
    Time::SetTimeScale(0.5f);
    // The runner is passed as a parameter because a coroutine keeps copies of its parameters,
    // whereas a lambda's captures live in the lambda object and are lost if that goes first.
    auto waitScaled = [](Runner* r) -> Routine {
        co_await WaitSeconds{0.5f};
        r->frames.push_back(Time::frameCount());
    };
    scaled->StartRoutine(waitScaled(scaled));
    real->StartRoutine(real->Real(0.5f));
    h.RunFrames(60);
    EXPECT_EQ(real->frames, (std::vector<int>{30}));
    // At half speed each frame adds 1/120 s of scaled time, so 0.5 s takes 60 frames. The real
    // wait is over after 30.
    EXPECT_EQ(scaled->frames, (std::vector<int>{60}));
    Time::SetTimeScale(1);
}

TEST(Routines, PredicateWaitResumesOnTheFirstFrameItHolds) {
    Harness h;
    Runner* r = h.scene().Create("r")->AddComponent<Runner>();
    bool flag = false;
    r->StartRoutine(r->Until(&flag));
    h.RunFrames(3);
    EXPECT_TRUE(r->frames.empty());
    flag = true;
    h.RunFrames(1);
    // The flag is raised after frame 3, so frame 4 is the first on which the predicate is found
    // true.
    EXPECT_EQ(r->frames, (std::vector<int>{4}));
}

TEST(Routines, APredicateMayOwnWhatItReads) {
    // A predicate holding a shared pointer, named before the wait as the header asks.
    Harness h;
    Runner* r = h.scene().Create("r")->AddComponent<Runner>();
    auto flag = std::make_shared<bool>(false);
    auto wait = [](Runner* owner, std::shared_ptr<bool> f) -> Routine {
        auto ready = [f] { return *f; };
        co_await WaitUntil{ready};
        owner->frames.push_back(Time::frameCount());
    };
    r->StartRoutine(wait(r, flag));
    h.RunFrames(2);
    *flag = true;
    h.RunFrames(2);
    EXPECT_EQ(r->frames, (std::vector<int>{3}));
    // The routine held the pointer twice, in its parameter and in the predicate. A count of 1
    // leaves just the test's own, so the coroutine's state was freed when it ended.
    EXPECT_EQ(flag.use_count(), 1) << "the finished routine let go of its predicate";
}

TEST(Routines, StopWhenTheObjectIsDeactivatedOrDestroyed) {
    Harness h;
    Object* o = h.scene().Create("o");
    Runner* r = o->AddComponent<Runner>();
    r->StartRoutine(r->Forever());
    h.RunFrames(2);
    // One step at the start and one for each of the two frames.
    EXPECT_EQ(r->frames.size(), 3u);
    o->SetActive(false);
    o->SetActive(true);
    h.RunFrames(2);
    EXPECT_EQ(r->frames.size(), 3u) << "deactivation stopped it; reactivation does not restart it";

    // The routine outlives nothing: it writes into a list the test owns.
    std::vector<int> steps;
    // The runner's own list goes away with the object, so it could not be read after the
    // destruction below.
    auto forever = [](std::vector<int>* out) -> Routine {
        for (;;) {
            out->push_back(Time::frameCount());
            co_await NextFrame{};
        }
    };
    r->StartRoutine(forever(&steps));
    Object::Destroy(o);
    h.RunFrames(2);
    // The single entry comes from the start itself. The mark set by Destroy is enough to stop the
    // step due in the next frame.
    EXPECT_EQ(steps.size(), 1u) << "no step after Destroy";
}

TEST(Routines, StopRoutineFromInsideItselfIsSafe) {
    Harness h;
    Runner* r = h.scene().Create("r")->AddComponent<Runner>();
    // Captured by reference because the id is known only once StartRoutine returns. The routine's
    // first wait makes sure it is assigned before StopRoutine reads it.
    RoutineId id = 0;
    auto selfStopping = [&](Runner* owner) -> Routine {
        co_await NextFrame{};
        owner->StopRoutine(id);
        // Stopping does not cut off the step in progress: this line still runs and records 1, but
        // the wait after it does not resume, so 2 is missing.
        owner->frames.push_back(1);
        co_await NextFrame{};
        owner->frames.push_back(2);
    };
    id = r->StartRoutine(selfStopping(r));
    h.RunFrames(3);
    EXPECT_EQ(r->frames, (std::vector<int>{1}));
}

TEST(Routines, CannotStartOnAnInactiveObject) {
    Harness h;
    Object* o = h.scene().Create("o");
    Runner* r = o->AddComponent<Runner>();
    o->SetActive(false);
    LogCapture log;
    // An id of 0 means that no routine was started.
    EXPECT_EQ(r->StartRoutine(r->Forever()), 0u);
    EXPECT_TRUE(log.Contains("inactive object 'o'"));
}
