// Every authored level, played through the level scene with the pointer along the solver's
// winning line (a drag of the hero onto each move's floor, a flick where he must go on), must
// be won; after each move the scene must stand as the solver's rules say. After a level the
// autoplay leaves it through its screens with the pointer: the victory screen's payment, the
// defeat screen's replay and skip, the HUD's skip for a level it cannot play.

#include <gtest/gtest.h>

#include "LevelAutoplay.h"
#include "LevelCheck.h"
#include "data/DataManager.h"
#include "level/GamePlayManager.h"
#include "level/HeroMain.h"
#include "level/LevelFixture.h"
#include "level/PieceClasses.h"
#include "level/PieceFactory.h"
#include "level_screens/StartWeaponPanel.h"
#include "meta/collection/CollectionController.h"
#include "meta/settings/RatePanel.h"
#include "platform/core/Harness.h"
#include "platform/core/Templates.h"
#include "platform/sdk/FakeAdMediation.h"
#include "platform/system/Assets.h"
#include "platform/system/Device.h"
#include "platform/system/Log.h"
#include "scenes/GameScenes.h"
#include "services/ads/GameAds.h"
#include "support/AssetOverrides.h"

namespace app {
namespace {

// The level scene as the game builds it, playing `level`, with the autoplay started on it.
class AutoplayScene {
public:
    // With `savedLevel`, the player has passed that many levels, and the scene has the ad
    // manager over the scripted ads and the reward flights, as the game has.
    explicit AutoplayScene(int level, bool nextLevels = false, bool quickPace = false,
                           std::optional<int> savedLevel = std::nullopt, uint32_t seed = 0) {
        RegisterPieceClasses();
        auto* data = harness.scene().Create("DataManager")->AddComponent<DataManager>();
        if (savedLevel) {
            sdk = &platform::AdMediation::Use(std::make_unique<platform::FakeAdMediation>());
            harness.scene().Create("GameAds")->AddComponent<GameAds>();
            platform::Instantiate(
                CollectionController::BuildTemplate()->GetComponent<CollectionController>());
        }
        harness.RunFrames(1);
        if (savedLevel) data->PlayerData().Level = *savedLevel;
        GamePlayManager::levelPending = level;
        BuildLevelScene(harness.scene());
        LevelAutoplay::Options options;
        options.nextLevels = nextLevels;
        options.quickPace = quickPace;
        options.seed = seed;
        LevelAutoplay::Get().Start(std::move(options));
    }
    // Plays until the autoplay is done; false when it was still going after `seconds`.
    bool Play(double seconds) {
        return harness.RunUntil([] { return LevelAutoplay::Get().Finished(); }, seconds);
    }
    const std::vector<LevelOutcome>& Outcomes() { return LevelAutoplay::Get().Outcomes(); }
    const std::vector<Receipt>& Receipts() { return LevelAutoplay::Get().Receipts(); }

    int SavedLevel() {
        return harness.engine().FindFirstObjectOfType<DataManager>()->PlayerData().Level;
    }
    std::vector<std::string> Described() {
        std::vector<std::string> lines;
        for (const LevelOutcome& o : Outcomes())
            lines.push_back(o.won || o.skipped ? o.Describe()
                                               : fmt::format("level {}: lost", o.level));
        return lines;
    }

    platform::LogCapture log;
    platform::Harness harness{11};
    platform::FakeAdMediation* sdk = nullptr;
};

std::vector<int> AuthoredLevels() {
    std::vector<int> levels;
    for (const auto& file :
         levelcheck::LevelCheck::LevelFiles(std::string(TOWERKIN_SOURCE_ASSETS) + "/LevelData"))
        levels.push_back(levelcheck::LevelCheck::LevelNumberOf(file));
    return levels;
}

// A level and the pace it is played at: the autoplay's own, which lets every move settle, or a
// quick player's, who moves as soon as the hero is free and never waits for a lock to open.
struct PlayedLevel {
    int level;
    bool quickPace;
};

std::vector<PlayedLevel> AuthoredLevelsAtBothPaces() {
    std::vector<PlayedLevel> played;
    for (bool quick : {false, true})
        for (int level : AuthoredLevels())
            played.push_back({level, quick});
    return played;
}

class AuthoredLevel : public testing::TestWithParam<PlayedLevel> {};

TEST_P(AuthoredLevel, SolverLinePlayedWithThePointerWins) {
    const PlayedLevel played = GetParam();
    AutoplayScene scene(played.level, false, played.quickPace);
    ASSERT_TRUE(scene.Play(900));
    ASSERT_EQ(scene.Outcomes().size(), 1u);
    const LevelOutcome& outcome = scene.Outcomes()[0];
    EXPECT_EQ(outcome.level, played.level);
    EXPECT_TRUE(outcome.won) << outcome.Describe();
    EXPECT_TRUE(scene.log.Contains(fmt::format("[GamePlayManager] level {} won", played.level)));
}

INSTANTIATE_TEST_SUITE_P(Assets, AuthoredLevel, testing::ValuesIn(AuthoredLevelsAtBothPaces()),
                         [](const auto& info) {
                             return "Level_" + std::to_string(info.param.level) +
                                    (info.param.quickPace ? "_Quick" : "");
                         });

TEST(Autoplay, ALevelTheSolverCannotWinIsReportedNotPlayed) {
    // Level 2 read as a hero of 5 before an enemy of 9.
    AssetOverrides assets;
    assets.SetLevel(
        2, R"({"styleLevel":0,"floorHero":{"lstCharData":[{"charID":1,"power":5}]},)"
           R"("lstTowerData":[{"lstFloorData":[{"lstCharData":[{"charID":41,"power":9}]}]}]})");
    AutoplayScene scene(2);
    ASSERT_TRUE(scene.Play(60));
    ASSERT_EQ(scene.Outcomes().size(), 1u);
    EXPECT_EQ(scene.Outcomes()[0].Describe(), "level 2: lost (the solver finds no way to win it)");
    EXPECT_EQ(scene.Outcomes()[0].moves, 0);
}

TEST(Autoplay, GoesOnThroughTheVictoryScreenAndStopsAfterTheLastLevel) {
    // No ad manager: no bonus video is ever watched, so each win ends in declining.
    AutoplayScene scene(98, true);
    scene.harness.engine().FindFirstObjectOfType<DataManager>()->PlayerData().Level = 98;
    ASSERT_TRUE(scene.Play(1800));
    EXPECT_EQ(scene.Described(), (std::vector<std::string>{"level 98: won", "level 99: won"}));
    EXPECT_TRUE(scene.log.Contains("[Autoplay] 2 levels played"));
    std::vector<std::string> screenPayments;
    for (const Receipt& r : scene.Receipts())
        if (r.from.starts_with("the victory screen")) screenPayments.push_back(r.Describe());
    EXPECT_EQ(screenPayments, (std::vector<std::string>{
                                  "level 98: +100 coins from the victory screen (no thanks)",
                                  "level 99: +100 coins from the victory screen (no thanks)"}));
    EXPECT_EQ(scene.SavedLevel(), 100);
}

// Level 98 is lost `losses` times in a row (the hero's number drops to 1 as he sets off for an
// enemy of 3), then played as it comes; level 99 follows. All videos are watched.
TEST(Autoplay, ADefeatIsReplayedOnceThenSkipped) {
    const struct {
        int losses;
        std::vector<std::string> outcomes;
    } cases[] = {
        {1, {"level 98: lost", "level 98: won", "level 99: won"}},
        {2,
         {"level 98: lost", "level 98: lost", "level 98: skipped after a video", "level 99: won"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.losses);
        AssetOverrides assets;
        assets.SetLevel(98, LevelJson(5, TowerOf({FloorOf({Piece(CharID::E_Bua, 3)})})));
        assets.SetLevel(99, LevelJson(5, TowerOf({FloorOf({Piece(CharID::E_Bua, 1)})})));
        AutoplayScene scene(98, true, false, 98);
        int lossesLeft = c.losses;
        platform::Ref<HeroMain> weakened;
        ASSERT_TRUE(scene.harness.RunUntil(
            [&] {
                auto* manager = scene.harness.engine().FindFirstObjectOfType<GamePlayManager>();
                HeroMain* hero = manager ? manager->Hero() : nullptr;
                if (lossesLeft > 0 && hero && hero != weakened.Get() &&
                    manager->LevelLoaded() == 98 && hero->STTHero() == HeroMain::Status::ACTION) {
                    hero->Cur_Power = 1;
                    weakened = hero;
                    --lossesLeft;
                }
                return LevelAutoplay::Get().Finished();
            },
            600));
        EXPECT_EQ(scene.Described(), c.outcomes);
        EXPECT_EQ(scene.SavedLevel(), 100);
        EXPECT_EQ(scene.log.Count("[GamePlayManager] level 98 lost"), c.losses);
    }
}

TEST(Autoplay, ALevelItCannotPlayIsSkippedFromTheHudAndUnwatchedVideosEndTheRun) {
    const struct {
        bool watched;
        std::vector<std::string> outcomes;
    } cases[] = {
        {true, {"level 98: lost", "level 98: skipped after a video", "level 99: won"}},
        {false, {"level 98: lost", "level 98: lost"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.watched);
        AssetOverrides assets;
        assets.SetLevel(98, LevelJson(5, TowerOf({FloorOf({Piece(CharID::E_Bua, 9)})})));
        AutoplayScene scene(98, true, false, 98);
        if (!c.watched)
            scene.sdk->ScriptShows(platform::AdFormat::Rewarded, {platform::FakeAdEvent::Displayed,
                                                                  platform::FakeAdEvent::Hidden});
        ASSERT_TRUE(scene.Play(600));
        EXPECT_EQ(scene.Described(), c.outcomes);
        EXPECT_EQ(scene.SavedLevel(), c.watched ? 100 : 98);
        if (!c.watched) {
            EXPECT_EQ(scene.Outcomes().back().why, "no skip video of 3 was watched");
        }
    }
}

// Level 2 opens with the start-weapon offer: the autoplay answers it with the pointer before
// the level is solved. Seed 0 declines; seed 2 takes the second offer after a video, and the
// level is solved with the weapon's power in the hero's hands; when no video is watched, the
// offer is declined after the tries.
TEST(Autoplay, AnswersTheStartWeaponOfferBeforeTheFirstMove) {
    const struct {
        const char* name;
        uint32_t seed;
        bool watched;
        bool taken;
        int notWatched;
    } cases[] = {
        {"declined", 0, true, false, 0},
        {"taken", 2, true, true, 0},
        {"taken, no video watched", 2, false, false, LevelAutoplay::MAX_VIDEO_TRIES},
    };
    platform::Device::SetNetworkReachableOverride(false);  // no rating prompt over the offer
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AssetOverrides assets;
        assets.SetLevel(2, LevelJson(5, TowerOf({FloorOf({Piece(CharID::E_Bua, 4)})})));
        AutoplayScene scene(2, false, false, 2, c.seed);
        using E = platform::FakeAdEvent;
        scene.sdk->ScriptShows(platform::AdFormat::Rewarded,
                               c.watched
                                   ? std::vector<E>{E::Displayed, E::RewardReceived, E::Hidden}
                                   : std::vector<E>{E::Displayed, E::Hidden});
        ASSERT_TRUE(scene.Play(120));
        EXPECT_EQ(scene.Described(), (std::vector<std::string>{"level 2: won"}));
        auto* manager = scene.harness.engine().FindFirstObjectOfType<GamePlayManager>();
        HeroMain* hero = manager ? manager->Hero() : nullptr;
        ASSERT_NE(hero, nullptr);
        EXPECT_EQ(hero->Weapon != CharID::NONE, c.taken);
        EXPECT_EQ(scene.log.Contains("from the start-weapon offer after a video"), c.taken);
        if (c.taken) {
            EXPECT_TRUE(scene.log.Contains(
                "took " + PieceFactory::TemplateOf(hero->Weapon)->NameChar() + " (+1 power)"));
        }
        EXPECT_EQ(scene.log.Count("the start-weapon offer video was not watched"), c.notWatched);
    }
    platform::Device::SetNetworkReachableOverride(std::nullopt);
}

// Level 2 opens with the start-weapon offer and the rating prompt over it, level 7 with the
// prompt alone: the autoplay closes the prompt on top first, then answers the offer, and wins.
TEST(Autoplay, ClosesTheRatingPromptDrawnOverTheOffer) {
    platform::Device::SetNetworkReachableOverride(true);  // the prompt asks only when online
    for (int level : {2, 7}) {
        SCOPED_TRACE(level);
        AssetOverrides assets;
        assets.SetLevel(level, LevelJson(5, TowerOf({FloorOf({Piece(CharID::E_Bua, 4)})})));
        AutoplayScene scene(level, false, false, level);
        bool promptSeen = false, offerSeen = false, promptOnTop = true;
        auto& engine = scene.harness.engine();
        ASSERT_TRUE(scene.harness.RunUntil(
            [&] {
                auto* rate = engine.FindFirstObjectOfType<RatePanel>();
                auto* offer = engine.FindFirstObjectOfType<StartWeaponPanel>();
                promptSeen |= rate != nullptr;
                offerSeen |= offer != nullptr;
                if (rate && offer)
                    promptOnTop &=
                        rate->transform().GetSiblingIndex() > offer->transform().GetSiblingIndex();
                return LevelAutoplay::Get().Finished();
            },
            120));
        EXPECT_TRUE(promptSeen);
        EXPECT_EQ(offerSeen, level == 2);
        EXPECT_TRUE(promptOnTop);
        EXPECT_EQ(scene.Described(),
                  (std::vector<std::string>{fmt::format("level {}: won", level)}));
    }
    platform::Device::SetNetworkReachableOverride(std::nullopt);
}

}  // namespace
}  // namespace app
