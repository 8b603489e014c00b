// A recorded win of a two-tower level, played back headless in a fresh session, ends in the
// same state with the same log of game events.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "LevelAutoplay.h"
#include "ReplayPlayer.h"
#include "ReplayRecorder.h"
#include "data/DataManager.h"
#include "level/FloorEnemy.h"
#include "level/GamePlayManager.h"
#include "level/HeroMain.h"
#include "level/PieceClasses.h"
#include "level/TowerCS.h"
#include "platform/core/Harness.h"
#include "platform/system/DataDirectory.h"
#include "platform/system/Log.h"
#include "scenes/GameScenes.h"

namespace app {
namespace {

constexpr int kLevel = 3;  // two enemy towers
constexpr double kStep = platform::Harness::kStep;

// How the session ended: the hero, every floor's pieces, and the game's own log lines (the
// recorder's, the player's and the autoplay's left out: they are not the game; nor the save's,
// whose timing is the disk's). Read while the
// session's engine still runs.
struct Ending {
    int power = -1;
    HeroMain::Status status = HeroMain::Status::HELLO;
    std::vector<std::vector<int>> pieces;  // per tower, per floor: kinds left
    std::vector<std::string> log;
    bool won = false;
};

Ending EndingOf(platform::Engine& engine, const platform::LogCapture& capture) {
    Ending e;
    auto* manager = engine.FindFirstObjectOfType<GamePlayManager>();
    if (!manager || !manager->Hero()) return e;
    e.power = manager->Hero()->Cur_Power;
    e.status = manager->Hero()->STTHero();
    for (const auto& tower : manager->LstTowerEnemy()) {
        e.pieces.emplace_back();
        if (!tower) continue;
        for (const auto& floor : tower->LstFloor()) {
            auto* f = dynamic_cast<FloorEnemy*>(floor.Get());
            if (!f) continue;
            for (const auto& piece : f->lstCharBase)
                e.pieces.back().push_back(piece ? static_cast<int>(piece->CharID()) : -1);
        }
    }
    for (const platform::LogLine& line : capture.lines()) {
        if (line.text.starts_with("[Replay]") || line.text.starts_with("[Autoplay]") ||
            line.text.starts_with("[HeroGestures]"))
            continue;
        // A save made at the level's end is logged in whichever frame the disk finishes it.
        if (line.text.starts_with("[DATA] Write file")) continue;
        // Each session has a data folder of its own.
        std::string text = line.text;
        const std::string& data = platform::DataDirectory::Path();
        for (size_t at; !data.empty() && (at = text.find(data)) != std::string::npos;)
            text.replace(at, data.size(), "<data>");
        e.log.push_back(text);
    }
    e.won = capture.Contains(fmt::format("[GamePlayManager] level {} won", kLevel));
    return e;
}

// The level scene built the way both sessions build it, between the same frames.
template <class RunFrame>
void BuildLevel(platform::Harness& h, RunFrame frame) {
    RegisterPieceClasses();
    h.scene().Create("DataManager")->AddComponent<DataManager>();
    frame();
    GamePlayManager::levelPending = kLevel;
    BuildLevelScene(h.scene());
}

TEST(ReplayLevel, RecordedWinReplaysToTheSameEnd) {
    // Beside, not inside, the sessions' data folders: each session starts from a new save.
    const std::string path =
        (std::filesystem::temp_directory_path() / fmt::format("towerkin-level-{}.replay", getpid()))
            .string();
    struct Remove {
        std::string path;
        ~Remove() { std::filesystem::remove(path); }
    } remove{path};

    Ending recorded;
    {
        platform::LogCapture capture;
        platform::Harness h(2024);
        ReplayRecorder recorder;
        std::string error;
        ASSERT_TRUE(recorder.Open(h.engine(), path, 2024, kLevel, &error)) << error;
        auto frame = [&] {
            h.engine().Frame(kStep);
            recorder.Capture(kStep);
        };
        BuildLevel(h, frame);
        LevelAutoplay::Options options;
        options.nextLevels = false;
        LevelAutoplay::Get().Start(std::move(options));
        for (int i = 0; i < 60 * 900 && !LevelAutoplay::Get().Finished(); ++i)
            frame();
        for (int i = 0; i < 60; ++i)
            frame();
        ASSERT_TRUE(recorder.Finish());
        ASSERT_EQ(LevelAutoplay::Get().Outcomes().size(), 1u);
        ASSERT_TRUE(LevelAutoplay::Get().Outcomes()[0].won)
            << LevelAutoplay::Get().Outcomes()[0].Describe();
        recorded = EndingOf(h.engine(), capture);
    }
    ASSERT_TRUE(recorded.won);
    ASSERT_EQ(recorded.status, HeroMain::Status::WIN);

    Ending replayed;
    {
        std::string error;
        auto file = ReplayFile::Load(path, &error);
        ASSERT_TRUE(file) << error;
        EXPECT_EQ(file->header.level, kLevel);
        platform::LogCapture capture;
        platform::Harness h(1);  // the player seeds from the file
        ReplayPlayer player(std::move(*file));
        player.Attach(h.engine());
        BuildLevel(h, [&] { player.Step(h.engine()); });
        while (player.Step(h.engine())) {
        }
        EXPECT_FALSE(player.diverged());
        replayed = EndingOf(h.engine(), capture);
    }
    EXPECT_TRUE(replayed.won);
    EXPECT_EQ(replayed.power, recorded.power);
    EXPECT_EQ(replayed.status, recorded.status);
    EXPECT_EQ(replayed.pieces, recorded.pieces);
    ASSERT_EQ(replayed.log.size(), recorded.log.size());
    for (size_t i = 0; i < recorded.log.size(); ++i)
        ASSERT_EQ(replayed.log[i], recorded.log[i]) << "log line " << i;
}

}  // namespace
}  // namespace app
