// Building a level run: GamePlayManager::PlayGame for a level of four towers of eight floors
// with a boss, in the level scene as the game builds it (null backend, templates and pictures
// already loaded by earlier runs). Target: at most 2 ms median.
//   BM_PlayGameFourTowersOfEight   PlayGame alone (the frame that sweeps the last run's
//                                  towers is not timed)

#include <benchmark/benchmark.h>

#include <string>

#include "../tests/support/AssetOverrides.h"
#include "LevelStart.h"
#include "level/GamePlayManager.h"
#include "platform/core/Harness.h"

namespace {

constexpr int kLevel = 29;

// Four towers of eight floors, each floor an enemy, a weapon and a trap; the boss beyond.
std::string FourTowersOfEight() {
    std::string towers;
    int n = 0;
    for (int t = 0; t < 4; ++t) {
        if (t) towers += ",";
        towers += "{\"lstFloorData\":[";
        for (int f = 0; f < 8; ++f, ++n) {
            if (f) towers += ",";
            int enemy = 41 + n % 15;
            towers += "{\"lstCharData\":[{\"charID\":5,\"power\":3},{\"charID\":" +
                      std::to_string(56 + n % 10) +
                      ",\"power\":4},{\"charID\":" + std::to_string(enemy) +
                      ",\"power\":" + std::to_string(5 + n) + "}]}";
        }
        towers += "]}";
    }
    return "{\"styleLevel\":0,\"floorHero\":{\"lstCharData\":[{\"charID\":1,\"power\":10}]},"
           "\"lstTowerData\":[" +
           towers + "],\"bossBonus\":{\"charID\":55,\"power\":900}}";
}

void BM_PlayGameFourTowersOfEight(benchmark::State& state) {
    platform::Harness harness;
    AssetOverrides assets;
    assets.SetLevel(kLevel, FourTowersOfEight());
    GamePlayManager* manager = bench::StartLevel(harness, kLevel);
    if (!manager || manager->LstTowerEnemy().size() != 5 || !manager->BossBonus()) {
        state.SkipWithError("the level did not build");
        return;
    }
    manager->musicPlay.clear();
    for (int warm = 0; warm < 3; ++warm) {
        manager->PlayGame();
        harness.RunFrames(1);
    }
    for (auto _ : state) {
        manager->PlayGame();
        state.PauseTiming();
        harness.RunFrames(1);
        state.ResumeTiming();
    }
    state.counters["floors"] = 32;
}
BENCHMARK(BM_PlayGameFourTowersOfEight)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
