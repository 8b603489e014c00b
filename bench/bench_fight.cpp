// One frame of a level while the hero fights (target: at most 0.5 ms median), through the
// level scene as the game builds it, null render backend: four enemy towers of eight floors
// of two enemies each and a boss, every figure animating.
//   BM_FightFrame        the hero goes from fight to fight (walk, blow, hits, the enemy
//                        thrown as a ragdoll and fading out); the floor he is dropped on next
//                        is chosen with the timer stopped
//   BM_SteadyFightFrame  a blow held on a loop while a beaten enemy lies as a ragdoll: a
//                        steady frame, which should allocate nothing
// A counting operator new reports the allocations per frame.
#include <benchmark/benchmark.h>

#include <string>

#include "../tests/support/AssetOverrides.h"
#include "AllocationCounter.h"
#include "LevelStart.h"
#include "level/EnemyNormal.h"
#include "level/EnemyRagdoll.h"
#include "level/FloorEnemy.h"
#include "level/GamePlayManager.h"
#include "level/HeroMain.h"
#include "level/TowerCS.h"
#include "platform/core/Harness.h"
#include "platform/physics/Physics2D.h"
#include "platform/system/Log.h"

namespace {

using platform::Harness;

constexpr int kTowers = 4;
constexpr int kFloors = 8;
constexpr int kLevel = 2;

// Weak enemies of every kind, so the hero wins each fight; the hero's number is large.
std::string LevelJson() {
    const int kinds[] = {41, 42, 43, 44, 45, 46, 47, 48};  // E_ kinds with figures
    std::string towers;
    for (int t = 0; t < kTowers; ++t) {
        if (t) towers += ",";
        towers += "{\"lstFloorData\":[";
        for (int f = 0; f < kFloors; ++f) {
            if (f) towers += ",";
            int a = kinds[(t + f) % 8], b = kinds[(t + f + 3) % 8];
            towers += "{\"lstCharData\":[{\"charID\":" + std::to_string(a) +
                      ",\"power\":1},{\"charID\":" + std::to_string(b) + ",\"power\":2}]}";
        }
        towers += "]}";
    }
    return "{\"styleLevel\":0,\"floorHero\":{\"lstCharData\":[{\"charID\":1,\"power\":1000000}]},"
           "\"lstTowerData\":[" +
           towers + "],\"bossBonus\":{\"charID\":45,\"power\":5}}";
}

struct FightLevel {
    Harness harness;
    AssetOverrides assets;
    platform::LogCapture quiet;  // the level's log lines stay off the output
    GamePlayManager* manager = nullptr;

    FightLevel() {
        assets.SetLevel(kLevel, LevelJson());
        platform::Physics2D::SetGroundHeight(GamePlayManager::TOWER_TRANS_Y);
        manager = bench::StartLevel(harness, kLevel);
        harness.RunFor(6);  // the camera review
    }

    HeroMain* Hero() const { return manager ? manager->Hero() : nullptr; }
    bool Waiting() const {
        HeroMain* h = Hero();
        if (!h || h->STTHero() != HeroMain::Status::IDLE) return false;
        for (const auto& t : manager->LstTowerEnemy())
            if (t && t->STT() != TowerCS::Status::IDLE) return false;
        return true;
    }
    // The next fight: the face piece of the hero's floor, else the lowest floor with a piece
    // on the towers he may reach; false when the level has none left.
    bool NextFight() {
        HeroMain* h = Hero();
        auto* own = dynamic_cast<FloorEnemy*>(h->Floor.Get());
        if (own && own->CharFace()) {
            h->HandleFloor();
            return true;
        }
        for (const auto& t : manager->LstTowerEnemy()) {
            TowerCS* tower = t.Get();
            if (!tower) continue;
            for (int i = static_cast<int>(tower->LstFloor().size()) - 1; i >= 0; --i) {
                auto* floor = dynamic_cast<FloorEnemy*>(tower->GetFloorByIndex(i));
                if (floor && floor->CharFace() && floor->IsUnLock()) {
                    h->AffterTourch(floor);
                    return true;
                }
            }
        }
        return false;
    }
};

void BM_FightFrame(benchmark::State& state) {
    FightLevel level;
    long long allocated = 0;
    int frames = 0, fights = 0, rebuilds = 0;
    for (auto _ : state) {
        long long before = bench::allocations.load();
        level.harness.RunFrames(1);
        allocated += bench::allocations.load() - before;
        ++frames;
        HeroMain::Status status = level.Hero()->STTHero();
        bool over = status == HeroMain::Status::WIN || status == HeroMain::Status::DIE;
        if (!over && !level.Waiting()) continue;
        state.PauseTiming();
        if (!over && level.NextFight()) {
            ++fights;
        } else {
            // The level is over (won through the finale): it is played again.
            level.manager->Replay();
            level.harness.RunFor(6);
            ++rebuilds;
        }
        state.ResumeTiming();
    }
    state.counters["fights"] = fights;
    state.counters["rebuilds"] = rebuilds;
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocated) / frames : 0;
}
BENCHMARK(BM_FightFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_SteadyFightFrame(benchmark::State& state) {
    FightLevel level;
    HeroMain* hero = level.Hero();
    // One fight to its end, so a beaten enemy lies thrown...
    level.NextFight();
    level.harness.RunFor(1.5);
    // ...then a blow played over and over.
    hero->SetAnim(0, "attack_1", true);
    level.harness.RunFor(2);  // every buffer at its steady size
    long long before = bench::allocations.load();
    int frames = 0;
    for (auto _ : state) {
        level.harness.RunFrames(1);
        ++frames;
    }
    long long allocated = bench::allocations.load() - before;
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocated) / frames : 0;
    state.counters["allocs_total"] = static_cast<double>(allocated);
}
BENCHMARK(BM_SteadyFightFrame)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
