// A level at rest, by the size of its board: towers x floors, each floor a trap, a weapon and
// an enemy with its figure, built in the level scene as the game builds it; the hero stands
// idle and every figure plays its idle loop. Sizes 4 x 8, 8 x 16 and 16 x 32.
//   BM_BoardFrame      one whole engine frame with the null backend, as a headless run has it
//                      (targets: 4 x 8 at most 0.03 ms, 16 x 32 at most 0.25 ms median; no
//                      allocation)
//   BM_BoardDrawList   collecting and sorting the frame's draw list alone, as a window does
//                      before drawing it (most of the board is off screen)
// A counting operator new reports the allocations per frame.
#include <benchmark/benchmark.h>

#include <string>

#include "../tests/support/AssetOverrides.h"
#include "AllocationCounter.h"
#include "LevelStart.h"
#include "level/GamePlayManager.h"
#include "platform/core/Harness.h"
#include "platform/render/RenderSystem.h"
#include "platform/system/Log.h"

namespace {

using platform::Harness;

// Level 3 starts with no offer and no tutorial: the board alone.
constexpr int kLevel = 3;

// Towers of floors, each floor a trap, a weapon and an enemy the hero could beat.
std::string BoardJson(int towers, int floors) {
    std::string text;
    int n = 0;
    for (int t = 0; t < towers; ++t) {
        if (t) text += ",";
        text += "{\"lstFloorData\":[";
        for (int f = 0; f < floors; ++f, ++n) {
            if (f) text += ",";
            text += "{\"lstCharData\":[{\"charID\":5,\"power\":3},{\"charID\":" +
                    std::to_string(56 + n % 10) +
                    ",\"power\":4},{\"charID\":" + std::to_string(41 + n % 8) +
                    ",\"power\":" + std::to_string(5 + n) + "}]}";
        }
        text += "]}";
    }
    return "{\"styleLevel\":0,\"floorHero\":{\"lstCharData\":[{\"charID\":1,\"power\":10}]},"
           "\"lstTowerData\":[" +
           text + "]}";
}

struct BoardAtRest {
    Harness harness;
    AssetOverrides assets;
    platform::LogCapture quiet;
    GamePlayManager* manager = nullptr;

    BoardAtRest(int towers, int floors) {
        assets.SetLevel(kLevel, BoardJson(towers, floors));
        manager = bench::StartLevel(harness, kLevel);
        // The camera's review of a long board, then every buffer at its steady size.
        harness.RunFor(towers * 1.5 + 6);
    }
    // The manager's towers are the hero's and the enemy towers.
    bool Built(int towers) const {
        return manager && static_cast<int>(manager->LstTowerEnemy().size()) == towers + 1;
    }
};

void BM_BoardFrame(benchmark::State& state) {
    const int towers = static_cast<int>(state.range(0)), floors = static_cast<int>(state.range(1));
    BoardAtRest board(towers, floors);
    if (!board.Built(towers)) {
        state.SkipWithError("the level did not build");
        return;
    }
    long long before = bench::allocations.load();
    for (auto _ : state)
        board.harness.engine().Frame(Harness::kStep);
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::allocations.load() - before) / state.iterations();
    state.counters["pieces"] = towers * floors * 3;
}

void BM_BoardDrawList(benchmark::State& state) {
    const int towers = static_cast<int>(state.range(0)), floors = static_cast<int>(state.range(1));
    BoardAtRest board(towers, floors);
    if (!board.Built(towers)) {
        state.SkipWithError("the level did not build");
        return;
    }
    auto& render = board.harness.engine().GetService<platform::RenderSystem>();
    render.BuildFrame();  // the null backend built none: the list grows to its size here
    long long before = bench::allocations.load();
    for (auto _ : state)
        benchmark::DoNotOptimize(render.BuildFrame().size());
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::allocations.load() - before) / state.iterations();
    state.counters["items"] = static_cast<double>(render.lastFrame().size());
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->Args({4, 8})->Args({8, 16})->Args({16, 32});
    b->Unit(benchmark::kMillisecond)->MinTime(0.5);
}

BENCHMARK(BM_BoardFrame)->Apply(Sizes);
BENCHMARK(BM_BoardDrawList)->Apply(Sizes);

}  // namespace

BENCHMARK_MAIN();
