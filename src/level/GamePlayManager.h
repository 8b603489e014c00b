#pragma once
// GamePlayManager: the level controller of the level scene. It builds one level run at a
// time from `levelPending` (the hero's tower, the enemy towers left to right, the boss), waits
// while the hero's turn resolution reports floors as cleared, moves play on from tower to
// tower, and ends the run as won or lost. Replay, NextLevel and SkipLevel rebuild the level in
// the same scene.

#include <optional>
#include <string>
#include <vector>

#include "data/ItemID.h"
#include "data/LevelData.h"
#include "foundation/events/EventKey.h"
#include "foundation/singleton/Singleton.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"

class TowerCS;
class CastleCS;
class BackgroundSkin;
class GamePlayFinal;
class HeroMain;
class EnemyNormal;
class CameraInGame;

class GamePlayManager
    : public platform::Cloneable<GamePlayManager,
                                 Tarvo::InGame::Singleton::Singleton<GamePlayManager>> {
public:
    // The bonus level's number (it pays out chests and never advances the saved level).
    static constexpr int LevelBonus = ::LevelData::LEVEL_BONUS;
    static constexpr float TOWER_TRANS_Y = -7;
    static constexpr float WITH_SCENE = 5.5f;
    static constexpr float WITH_SCENE_BOSS = 5;
    // World units kept between the last tower's numbers and the screen's edge in the review.
    static constexpr float REVIEW_EDGE_MARGIN = 0.1f;
    // The level the level scene plays when it loads; set by whoever loads it.
    static int levelPending;

    // ---- scene-set ----
    platform::Ref<BackgroundSkin> backgroundSkin;
    // The boss finale; with none a boss counts as beaten once the last tower is cleared.
    platform::Ref<GamePlayFinal> gamePlayFinal;
    platform::Ref<TowerCS> towerPref;
    platform::Ref<CastleCS> prefCastle;
    // The level camera; with none the review and the slides finish at once.
    platform::Ref<CameraInGame> camInGame;
    std::vector<std::string> musicPlay{"music/level_1", "music/level_2", "music/level_3"};
    float bossScale = 5;

    GamePlayManager() = default;
    // A copy keeps the scene-set fields only; a level run is its own.
    GamePlayManager(const GamePlayManager& other);

    void PlayGame();
    void RenderMap();
    void SetUpTowerHero();
    void SetUpLstTowerEnemy();
    void SetUpBossBonus();
    void SetUpCastle();
    void SetUpViewLevel(std::function<void()> callback);
    void GetQuestLevelData(const ::LevelData& levelData);
    void CheckTutorial(int level);
    void AffterClearFloor();
    void AffterClearTower();
    void SetUpWin();
    void SetUpLoser();
    void Replay();
    void NextLevel();
    void SkipLevel();

    TowerCS* TowerHero() const { return towerHero.Get(); }
    HeroMain* Hero() const { return hero.Get(); }
    // Assigning a new hero destroys the previous hero object first.
    void SetHero(HeroMain* newHero);
    const std::vector<platform::Ref<TowerCS>>& LstTowerEnemy() const { return lstTower; }
    EnemyNormal* BossBonus() const { return bossBonus.Get(); }
    const ::LevelData& LevelData() const { return levelData; }
    int LevelLoaded() const { return levelLoaded; }
    ::CharID IdCharWin() const { return IdCharWinKind; }
    int Skin() const { return skin; }
    // What the hero shows in this level run: the player's worn skin and armor, or the trial
    // skin (or armor) in place of one of them, taken from the start-up manager at the start.
    struct HeroLook {
        ::ItemID skin = ::ItemID::NONE;
        ::ItemID armor = ::ItemID::NONE;
    };
    HeroLook WornLook() const;
    // Where the last camera review went ((0, 0, 0) when none was needed).
    platform::Vector3 LastReviewTarget() const { return lastReviewTarget; }
    float TimePlayerAction() const { return timePlayerAction; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnCameraSizeChanged(const Tarvo::Base::Events::EventKey::CameraSizeChanged& e);
    platform::Routine WaitEnemyDie();
    TowerCS* CreateTower(const std::string& name, platform::Vector3 position);
    // The review: the camera goes out to `target` and back, then `callback`.
    void ReviewTo(platform::Vector3 target, std::function<void()> callback);
    // The camera x of a sideways review that shows the last tower and its numbers whole.
    float ReviewXShowingLastTower(platform::Vector3 target) const;
    void LogPointer() const;

    platform::Ref<TowerCS> towerHero;
    platform::Ref<HeroMain> hero;
    std::vector<platform::Ref<TowerCS>> lstTower;
    platform::Ref<EnemyNormal> bossBonus;
    int skin = 0;
    ::ItemID skinTry = ::ItemID::NONE;  // the trial taken for this run; NONE: none
    int levelLoaded = 0;
    ::LevelData levelData;
    ::CharID IdCharWinKind = ::CharID::E_NORMAL;
    float timeStartLevel = 0;
    float timePlayerAction = 0;
    platform::Vector3 lastReviewTarget;
};
