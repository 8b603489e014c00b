// The level generator: one level of a difficulty in the top tenth of the curve (the boss
// level 99), 200 proposals each made, solved and scored.
//   BM_GenerateHardLevel   counters: the difficulty reached, the states of its search

#include <benchmark/benchmark.h>

#include <string>

#include "Curve.h"
#include "LevelGenerator.h"

namespace {

void BM_GenerateHardLevel(benchmark::State& state) {
    const levelgen::PieceCatalogue catalogue =
        levelgen::PieceCatalogue::Load(std::string(TOWERKIN_SOURCE_ASSETS) + "/Characters");
    const levelgen::LevelGenerator generator(catalogue);
    const levelgen::CurvePoint point = levelgen::Curve::At(99);
    levelgen::GenerateRequest request;
    request.levelNumber = point.level;
    request.difficulty = point.difficulty;
    request.kind = point.kind;
    std::optional<levelgen::GeneratedLevel> made;
    for (auto _ : state) {
        made = generator.Generate(request);
        if (!made) state.SkipWithError("no level made");
        ++request.seed;
    }
    if (made) {
        state.counters["asked"] = point.difficulty;
        state.counters["difficulty"] = made->difficulty.Total();
        state.counters["states"] = static_cast<double>(made->result.states);
    }
}
BENCHMARK(BM_GenerateHardLevel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
