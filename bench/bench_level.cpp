// The solver playing the game (--autoplay), headless with the null backend.
//   BM_PlanLevel/<n>        what the autoplay does inside the frame a level starts: lay the
//                           level out, solve it, walk its line (one authored level each)
//   BM_AutoplayAllLevels    every authored level from 0 on, played through the level scene
//                           with the pointer; per frame: time and allocations
// The solver alone over all levels is measured by bench_levelcheck; building a level run and a
// fight's frames by bench_playgame and bench_fight.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "Board.h"
#include "LevelAutoplay.h"
#include "LevelCheck.h"
#include "Solver.h"
#include "data/DataManager.h"
#include "level/GamePlayManager.h"
#include "level/PieceClasses.h"
#include "platform/core/Harness.h"
#include "platform/system/Json.h"
#include "platform/system/Log.h"
#include "scenes/GameScenes.h"

namespace {

const std::string kLevels = std::string(TOWERKIN_SOURCE_ASSETS) + "/LevelData";

void BM_PlanLevel(benchmark::State& state, const LevelData& level, int number) {
    size_t moves = 0;
    for (auto _ : state) {
        const levelcheck::Board board = levelcheck::Board::FromLevel(level, number);
        levelcheck::Solver solver(board);
        const levelcheck::SolveResult result = solver.Solve();
        benchmark::DoNotOptimize(solver.Walk(result.line));
        moves = result.line.size();
    }
    state.counters["moves"] = static_cast<double>(moves);
}

void BM_AutoplayAllLevels(benchmark::State& state) {
    platform::LogCapture quiet;
    long frames = 0, allocated = 0, won = 0, levels = 0;
    for (auto _ : state) {
        state.PauseTiming();
        platform::Harness harness(5);
        RegisterPieceClasses();
        harness.scene().Create("DataManager")->AddComponent<DataManager>();
        harness.RunFrames(1);
        GamePlayManager::levelPending = 0;
        app::BuildLevelScene(harness.scene());
        app::LevelAutoplay::Get().Start({});
        state.ResumeTiming();
        while (!app::LevelAutoplay::Get().Finished()) {
            long before = bench::allocations.load();
            harness.engine().Frame(platform::Harness::kStep);
            allocated += bench::allocations.load() - before;
            ++frames;
        }
        state.PauseTiming();
        levels = static_cast<long>(app::LevelAutoplay::Get().Outcomes().size());
        won = 0;
        for (const auto& outcome : app::LevelAutoplay::Get().Outcomes())
            won += outcome.won;
        state.ResumeTiming();
    }
    state.counters["levels"] = static_cast<double>(levels);
    state.counters["won"] = static_cast<double>(won);
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["us_per_frame"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocated) / frames : 0;
}
BENCHMARK(BM_AutoplayAllLevels)->Unit(benchmark::kMillisecond)->Iterations(3);

// One planning benchmark per authored level, named after its file.
int RegisterPlans() {
    for (const auto& file : levelcheck::LevelCheck::LevelFiles(kLevels)) {
        std::ifstream in(file, std::ios::binary);
        std::string text(std::istreambuf_iterator<char>(in), {});
        const std::string name = std::filesystem::path(file).stem().string();
        LevelData level;
        if (!platform::Json::Read(text, level, name)) continue;
        benchmark::RegisterBenchmark(("BM_PlanLevel/" + name).c_str(),
                                     [level, n = levelcheck::LevelCheck::LevelNumberOf(file)](
                                         benchmark::State& s) { BM_PlanLevel(s, level, n); })
            ->Unit(benchmark::kMicrosecond);
    }
    return 0;
}
const int registered = RegisterPlans();

}  // namespace

BENCHMARK_MAIN();
