// The level checker over every authored level (target: well under 1 s in all), and how it
// scales to levels far larger than any authored one.
//   BM_SolveAuthoredLevels      the search alone, levels already read
//   BM_CheckAuthoredLevelFiles  reading, parsing and solving, as `levelcheck assets/LevelData`
//   BM_SolveWideLevel/<n>       8 towers x 16 floors, n weak enemies a floor (target for n = 1:
//                               at most 0.1 s and 20 MB)
//   BM_HintFromHardestState     a hint asked of a fresh solver from the start of the level whose
//                               search is largest (every state of play is reachable from there,
//                               so none asks more of it); target: median at most 5 ms

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <string>
#include <vector>

#include "LevelCheck.h"

namespace {

const std::string kLevels = std::string(TOWERKIN_SOURCE_ASSETS) + "/LevelData";

// The process's peak resident memory so far, in megabytes (run one benchmark per process to
// read it as that benchmark's peak).
double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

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

void BM_HintFromHardestState(benchmark::State& state) {
    levelcheck::LevelReport hardest;
    for (const auto& file : levelcheck::LevelCheck::LevelFiles(kLevels)) {
        levelcheck::LevelReport report = levelcheck::LevelCheck::CheckFile(file);
        if (report.result.states > hardest.result.states) hardest = std::move(report);
    }
    for (auto _ : state) {
        levelcheck::Solver solver(hardest.board);
        const levelcheck::Hint hint = solver.NextMove(solver.StartPosition());
        if (hint.verdict != levelcheck::Hint::Verdict::Move) state.SkipWithError("no hint");
    }
    state.SetLabel(hardest.name);
    state.counters["states"] = static_cast<double>(hardest.result.states);
}
BENCHMARK(BM_HintFromHardestState)->Unit(benchmark::kMicrosecond);

// A hero of 5 before 8 towers of 16 floors, each floor `perFloor` enemies of 1.
LevelData WideLevel(int perFloor) {
    LevelData level;
    level.floorHero.lstCharData = {CharData(CharID::HERO, 5)};
    for (int t = 0; t < 8; ++t) {
        TowerData tower;
        for (int f = 0; f < 16; ++f) {
            FloorData floor;
            for (int p = 0; p < perFloor; ++p)
                floor.lstCharData.push_back(CharData(CharID::E_Bua, 1));
            tower.lstFloorData.push_back(floor);
        }
        level.lstTowerData.push_back(tower);
    }
    return level;
}

void BM_SolveWideLevel(benchmark::State& state) {
    const levelcheck::Board board =
        levelcheck::Board::FromLevel(WideLevel(static_cast<int>(state.range(0))), 2);
    levelcheck::SolveResult result;
    for (auto _ : state) {
        result = levelcheck::Solver(board, 100'000'000).Solve();
        if (!result.winnable) state.SkipWithError("the wide level cannot be won");
    }
    state.counters["states"] = static_cast<double>(result.states);
    state.counters["moves"] = static_cast<double>(result.line.size());
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_SolveWideLevel)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
