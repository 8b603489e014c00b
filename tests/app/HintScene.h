#pragma once
// The level scene as the game builds it, playing one level with nobody at the pointer but the
// test: for the hints and the hint button.

#include "LevelHint.h"
#include "data/DataManager.h"
#include "foundation/singleton/SceneLookup.h"
#include "level/FloorEnemy.h"
#include "level/GamePlayManager.h"
#include "level/HeroGestures.h"
#include "level/HeroMain.h"
#include "level/LevelServices.h"
#include "level/PieceClasses.h"
#include "level/TowerCS.h"
#include "level_screens/StartWeaponPanel.h"
#include "meta/settings/RatePanel.h"
#include "platform/core/Harness.h"
#include "platform/sdk/FakeAdMediation.h"
#include "platform/system/Log.h"
#include "platform/time/Time.h"
#include "scenes/GameScenes.h"
#include "services/ads/GameAds.h"
#include "support/RewardedVideos.h"

namespace app {

// A hero of 5 before floors of 7, 4 and a trap of -3: only 4, 7, trap wins; the trap first
// leaves 2, short of both, though the level goes on (its lowest floor is the trap).
inline constexpr const char* TRAP_FIRST_LOSES =
    R"({"floorHero":{"lstCharData":[{"charID":1,"power":5}]},)"
    R"("lstTowerData":[{"lstFloorData":[)"
    R"({"lstCharData":[{"charID":41,"power":7}]},)"
    R"({"lstCharData":[{"charID":41,"power":4}]},)"
    R"({"lstCharData":[{"charID":14,"power":-3}]}]}]})";

// The level scene playing `level`, with nobody at the pointer but the test.
class HintScene {
public:
    explicit HintScene(int level)
        : sdk(platform::AdMediation::Use(std::make_unique<platform::FakeAdMediation>())) {
        RegisterPieceClasses();
        harness.scene().Create("DataManager")->AddComponent<DataManager>();
        harness.scene().Create("GameAds")->AddComponent<GameAds>();
        harness.RunFrames(1);
        GamePlayManager::levelPending = level;
        BuildLevelScene(harness.scene());
    }

    GamePlayManager* Manager() { return SceneLookup::Find<GamePlayManager>(); }
    HeroMain* Hero() { return Manager() ? Manager()->Hero() : nullptr; }
    bool Ended() {
        HeroMain* hero = Hero();
        return hero && (hero->STTHero() == HeroMain::Status::WIN ||
                        hero->STTHero() == HeroMain::Status::DIE);
    }
    // The hero waits for the player, nothing moves and nothing covers the board.
    bool AtRest() {
        GamePlayManager* manager = Manager();
        if (!manager || !Hero() || Hero()->STTHero() != HeroMain::Status::IDLE) return false;
        if (HeroGestures::Get().Busy() || LevelServices::FullscreenAdShowing()) return false;
        for (const auto& tower : manager->LstTowerEnemy())
            if (tower && tower->STT() != TowerCS::Status::IDLE) return false;
        return true;
    }
    // Runs until the scene has stayed at rest a little longer than a landed hero waits
    // before he deals with his floor, or the level has ended.
    // A start-weapon offer or rating prompt the level opens with is closed first, as a player
    // declines it.
    bool Settle() {
        double rest = 0;
        return harness.RunUntil(
            [&] {
                if (auto* offer = SceneLookup::Find<StartWeaponPanel>()) offer->Hide(nullptr, true);
                if (auto* prompt = SceneLookup::Find<RatePanel>()) prompt->Hide(nullptr, true);
                rest = AtRest() ? rest + platform::Time::unscaledDeltaTime() : 0;
                return Ended() || rest >= 0.8;
            },
            120);
    }
    bool Play(const LevelHintAnswer& answer) {
        const bool sent = answer.flick
                              ? HeroGestures::Get().Flick()
                              : HeroGestures::Get().DragTo(dynamic_cast<FloorEnemy*>(answer.floor));
        return sent && Settle();
    }

    // The next rewarded video is watched to its reward (true) or closed early (false).
    void NextRewarded(bool earned) { testing_videos::NextRewarded(sdk, earned); }
    int RewardedShows() const { return testing_videos::RewardedShows(sdk); }

    platform::LogCapture log;
    platform::Harness harness{11};
    platform::FakeAdMediation& sdk;  // after the harness, whose engine holds it
};

}  // namespace app
