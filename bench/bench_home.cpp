// The home screen after a real launch (start-up scene, persistent managers, home scene), the
// hero dancing and the stars twinkling.
//   BM_HomeFrame          one whole engine frame with the null backend, the entrance over
//                         (target: at most 0.3 ms median; no allocation)
//   BM_HomeEntranceFrame  the same while the entrance plays: it is restarted every 45 frames
//                         (the restart itself is left out of the time and of the count), so
//                         every measured frame has the banner turning, castle pictures growing
//                         and the side columns sliding
// A counting operator new reports the allocations per frame.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "foundation/singleton/SceneLookup.h"
#include "meta/home/HomeEffectManager.h"
#include "meta/home/HomeFrame.h"
#include "platform/core/Harness.h"
#include "platform/core/Scene.h"
#include "platform/system/Log.h"
#include "scenes/Scenes.h"
#include "services/startup/GameScene.h"

namespace {

using platform::Harness;

constexpr int kEntranceFrames = 45;

struct HomeAfterLaunch {
    Harness harness;
    platform::LogCapture quiet;
    HomeFrame* home = nullptr;

    HomeAfterLaunch() {
        app::RegisterGameScenes(harness.engine());
        harness.LoadScene(GameScene::ByIndex::Logo);
        harness.RunUntil(
            [&] {
                return harness.engine().ActiveScene().buildIndex() == GameScene::ByIndex::Home &&
                       (home = harness.engine().FindFirstObjectOfType<HomeFrame>()) != nullptr;
            },
            10);
        // The entrance and the scene loader's fade over, every buffer at its steady size.
        harness.RunFor(12);
    }
    HomeEffectManager* Effects() { return home ? home->effectM.Get(home) : nullptr; }
};

void BM_HomeFrame(benchmark::State& state) {
    HomeAfterLaunch scene;
    if (!scene.home) {
        state.SkipWithError("the home screen did not open");
        return;
    }
    bench::MeasureAllocations(state, "allocs_per_frame",
                              [&] { scene.harness.engine().Frame(Harness::kStep); });
}

void BM_HomeEntranceFrame(benchmark::State& state) {
    HomeAfterLaunch scene;
    HomeEffectManager* effects = scene.Effects();
    if (!effects) {
        state.SkipWithError("the home screen did not open");
        return;
    }
    long restartAllocations = 0;
    int frame = 0;
    const long before = bench::allocations.load();
    for (auto _ : state) {
        if (frame++ % kEntranceFrames == 0) {
            state.PauseTiming();
            const long start = bench::allocations.load();
            effects->Hide();
            effects->Show();
            restartAllocations += bench::allocations.load() - start;
            state.ResumeTiming();
        }
        scene.harness.engine().Frame(Harness::kStep);
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::allocations.load() - before - restartAllocations) /
        static_cast<double>(state.iterations());
}

BENCHMARK(BM_HomeFrame)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_HomeEntranceFrame)->Unit(benchmark::kMillisecond)->MinTime(1);

}  // namespace

BENCHMARK_MAIN();
