// The first level with its tutorial showing: the hand taps, slides with its growing arrow and
// starts over, on real time, over the board at rest.
//   BM_TutorialFrame   one whole engine frame with the null backend, as a headless run has it,
//                      over whole loops of the hand (target: within 0.01 ms of the same board
//                      without a tutorial; allocations only when a loop step starts a tween)
//   BM_BoardFrame      the same board with no tutorial, for comparison
// A counting operator new reports the allocations per frame.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "LevelStart.h"
#include "foundation/singleton/SceneLookup.h"
#include "level/GamePlayManager.h"
#include "meta/tutorials/TutorialManager.h"
#include "platform/core/Harness.h"
#include "platform/system/Log.h"

namespace {

using platform::Harness;

struct FirstLevel {
    explicit FirstLevel(bool tutorial) {
        if (tutorial) TutorialManager::Register();
        manager = bench::StartLevel(harness, 0);
        harness.RunFor(3);  // the hand is in its loop, the figures idle
    }
    bool Shown() const {
        TutorialManager* t = SceneLookup::Find<TutorialManager>();
        return t && t->HasTutorial();
    }
    platform::LogCapture quiet;
    Harness harness;
    GamePlayManager* manager = nullptr;
};

void RunFrames(benchmark::State& state, FirstLevel& level) {
    long long before = bench::allocations.load();
    for (auto _ : state)
        level.harness.engine().Frame(Harness::kStep);
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::allocations.load() - before) / state.iterations();
}

void BM_TutorialFrame(benchmark::State& state) {
    FirstLevel level(true);
    if (!level.manager || !level.Shown()) {
        state.SkipWithError("the tutorial did not show");
        return;
    }
    RunFrames(state, level);
}

void BM_BoardFrame(benchmark::State& state) {
    FirstLevel level(false);
    if (!level.manager) {
        state.SkipWithError("the level did not build");
        return;
    }
    RunFrames(state, level);
}

// Enough frames for several loops of the hand (2 s each at 60 frames a second).
BENCHMARK(BM_TutorialFrame)->Unit(benchmark::kMillisecond)->Iterations(1200);
BENCHMARK(BM_BoardFrame)->Unit(benchmark::kMillisecond)->Iterations(1200);

}  // namespace

BENCHMARK_MAIN();
