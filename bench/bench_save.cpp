// The player's save file: serialising and writing a well-played record (30 stacks, 8 quests,
// 20 castle records), once where the flush has no disk to reach (a RAM file system) and once
// onto the disk with the flush, and reading it back. A level's end saves in the background:
// what the frame pays for that is the serialising and the hand-over to the save thread.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "data/PlayerSaveFile.h"
#include "data/SaveFileWriter.h"
#include "platform/system/Json.h"
#include "platform/system/Log.h"

namespace fs = std::filesystem;

namespace {

PlayerData WellPlayedPlayer() {
    PlayerData player;
    player.Level = 240;
    player.eventory.clear();
    for (int i = 0; i < 30; ++i)
        player.eventory.emplace_back(static_cast<ItemID>(i < 16 ? i + 1 : i + 24), 1000 + 37 * i);
    // 5 daily quests and 3 achievements, as a new player has, with some progress.
    for (QuestSave& quest : player.QuestMSave.LstQuestDay)
        quest.Amount = 3;
    for (QuestSave& quest : player.QuestMSave.LstQuestAchie)
        quest.Amount = 11;
    player.DailySave.lstIndexReceived = {0, 1, 2, 3};
    player.CastleSave.LstCastleRoomS.clear();
    player.CastleSave.lstCastleCharacterS.clear();
    for (int i = 0; i < 10; ++i) {
        player.CastleSave.LstCastleRoomS.push_back(CastleRoomS{i, i < 6});
        player.CastleSave.lstCastleCharacterS.push_back(
            CastleCharacterS{i == 0 ? CastleCharacterType::MAIN : CastleCharacterType::GIRL, i,
                             i < 6 ? i : -1, i < 6 ? 0 : -1});
    }
    return player;
}

// A scratch folder under `base`, removed afterwards.
class Scratch {
public:
    explicit Scratch(const std::string& base) {
        std::string pattern = base + "/towerkin-bench-XXXXXX";
        path_ = mkdtemp(pattern.data()) ? pattern : base;
        fs::create_directories(path_ + "/SaveData");
    }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    std::string File() const { return path_ + "/SaveData/GameData.dat"; }

private:
    std::string path_;
};

void Save(benchmark::State& state, const std::string& base) {
    platform::Log::SetConsoleLevel(platform::LogLevel::Error);  // the save's info line
    Scratch scratch(base);
    PlayerData player = WellPlayedPlayer();
    state.counters["bytes"] = static_cast<double>(platform::Json::Write(player).size());
    for (auto _ : state)
        if (!PlayerSaveFile::Save(player, scratch.File())) state.SkipWithError("save failed");
}

// The flush has no disk to reach on a RAM file system: this is the serialising and the
// write itself.
void BM_SaveWithoutFlushToDisk(benchmark::State& state) {
    Save(state, "/dev/shm");
}
BENCHMARK(BM_SaveWithoutFlushToDisk)->Unit(benchmark::kMicrosecond);

void BM_SaveWithFlushToDisk(benchmark::State& state) {
    Save(state, fs::temp_directory_path().string());
}
BENCHMARK(BM_SaveWithFlushToDisk)->Unit(benchmark::kMicrosecond);

void BM_Serialise(benchmark::State& state) {
    PlayerData player = WellPlayedPlayer();
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::Json::Write(player));
}
BENCHMARK(BM_Serialise)->Unit(benchmark::kMicrosecond);

// The frame's part of a background save onto the disk: the writes themselves run on the save
// thread (a newer text replaces one still waiting, so the thread never falls behind).
void BM_SaveInBackgroundFrameCost(benchmark::State& state) {
    Scratch scratch(fs::temp_directory_path().string());
    PlayerData player = WellPlayedPlayer();
    SaveFileWriter writer;
    for (auto _ : state)
        writer.Submit(scratch.File(), PlayerSaveFile::Serialise(player));
    // Outside the timed loop.
    writer.Flush();
    for (const SaveFileWriter::Outcome& outcome : writer.TakeOutcomes())
        if (!outcome.result.ok) state.SkipWithError("save failed");
}
BENCHMARK(BM_SaveInBackgroundFrameCost)->Unit(benchmark::kMicrosecond);

void BM_Load(benchmark::State& state) {
    platform::Log::SetConsoleLevel(platform::LogLevel::Error);
    Scratch scratch(fs::temp_directory_path().string());
    PlayerSaveFile::Save(WellPlayedPlayer(), scratch.File());
    for (auto _ : state) {
        auto player = PlayerSaveFile::Load(scratch.File()).playerData;
        if (player->Level != 240) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(player);
    }
}
BENCHMARK(BM_Load)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
