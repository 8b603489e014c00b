// The frame loop: 1,000 active objects with one Update each, and the allocations of a steady frame.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "platform/core/Harness.h"
#include "platform/routine/Routine.h"

using namespace platform;

namespace {

class Spinner : public Cloneable<Spinner> {
public:
    float angle = 0;
    void Update() override { angle += 1.5f; }
};

// Loop never finishes: each resume runs once round the for and suspends again at NextFrame, so all
// 100 routines are still waiting however many iterations the benchmark takes.
class Waiter : public Cloneable<Waiter> {
public:
    Routine Loop() {
        for (;;)
            co_await NextFrame{};
    }
};

void BM_FrameOf1000Updates(benchmark::State& state) {
    Harness h;
    for (int i = 0; i < 1000; ++i)
        h.scene().Create("o")->AddComponent<Spinner>();
    h.RunFrames(2);  // past Start
    // The count is read just before the timed loop, so building the 1,000 objects and the two
    // warm-up frames stay out of allocs_per_frame.
    bench::MeasureAllocations(state, "allocs_per_frame", [&] { h.engine().Frame(Harness::kStep); });
}
BENCHMARK(BM_FrameOf1000Updates);

void BM_FrameOf100Routines(benchmark::State& state) {
    Harness h;
    for (int i = 0; i < 100; ++i) {
        auto* w = h.scene().Create("w")->AddComponent<Waiter>();
        // Calling Loop() makes the coroutine, whose state may need heap memory; doing it here
        // keeps that out of the measured frames.
        w->StartRoutine(w->Loop());
    }
    h.RunFrames(2);
    bench::MeasureAllocations(state, "allocs_per_frame", [&] { h.engine().Frame(Harness::kStep); });
}
BENCHMARK(BM_FrameOf100Routines);

}  // namespace

BENCHMARK_MAIN();
