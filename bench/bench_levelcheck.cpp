// The level checker over every authored level (target: well under 1 s in all).
//   BM_SolveAuthoredLevels      the search alone, levels already read
//   BM_CheckAuthoredLevelFiles  reading, parsing and solving, as `levelcheck assets/LevelData`

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "LevelCheck.h"

// The checker is a tool library that bench programs do not link; its sources are compiled in.

namespace {

const std::string kLevels = std::string(TOWERKIN_SOURCE_ASSETS) + "/LevelData";

void BM_SolveAuthoredLevels(benchmark::State& state) {
    std::vector<levelcheck::Board> boards;
    for (const auto& file : levelcheck::LevelCheck::LevelFiles(kLevels)) {
        boards.push_back(levelcheck::LevelCheck::CheckFile(file).board);
    }
    size_t states = 0;
    for (auto _ : state) {
        states = 0;
        for (const auto& board : boards) {
            const auto result = levelcheck::Solver(board).Solve();
            if (!result.winnable) state.SkipWithError("an authored level cannot be won");
            states += result.states;
        }
    }
    state.counters["levels"] = static_cast<double>(boards.size());
    state.counters["states"] = static_cast<double>(states);
}
BENCHMARK(BM_SolveAuthoredLevels)->Unit(benchmark::kMillisecond);

void BM_CheckAuthoredLevelFiles(benchmark::State& state) {
    const auto files = levelcheck::LevelCheck::LevelFiles(kLevels);
    for (auto _ : state) {
        for (const auto& file : files) {
            benchmark::DoNotOptimize(levelcheck::LevelCheck::CheckFile(file).result.winnable);
        }
    }
    state.counters["levels"] = static_cast<double>(files.size());
}
BENCHMARK(BM_CheckAuthoredLevelFiles)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
