#pragma once
// GamePlayFinal: the boss finale. Once the hero has cleared the last tower he grows to giant
// size (his tower bursts at the grow animation's break event), the camera slides to the boss,
// the hero strikes it with a combo, the camera follows the thrown boss, comes back to the hero
// once the boss is gone, and after a pause of one real second the level is won.

#include <functional>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/ChildRef.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"
#include "platform/tween/AnimationCurve.h"
#include "ui/common/RunningTween.h"

class CameraInGame;
class EnemyNormal;
class GamePlayManager;
class HeroMain;
class TowerBreck;
class TowerCS;

class GamePlayFinal : public platform::Cloneable<GamePlayFinal> {
public:
    static constexpr float GROW_SCALE = 5;
    static constexpr float GROW_SECONDS = 2;
    static constexpr float GROW_TIME_SCALE = 0.5f;
    // How far from the boss the giant stops, in his usual fighting offsets.
    static constexpr float BOSS_OFFSET = 4.2f;
    static constexpr float BOSS_ZOOM = 1.5f;
    static constexpr float RETURN_SECONDS = 1;
    static constexpr float PAUSE_SECONDS = 1;

    // ---- scene-set ----
    platform::Ref<CameraInGame> camingame;
    float smoothTime = 0.25f;  // seconds the camera's follow takes to catch up
    platform::Vector3 velocity;
    std::string eventBreak = "break";
    platform::Ref<TowerBreck> towerBreackPref;
    std::string soundBreak = "sounds/tower_break";
    // The growing sound: an AudioSource on this object.
    platform::ChildRef<platform::AudioSource> soundScale{""};
    platform::AnimationCurve ease;  // the hero's growth; the default ease when empty
    platform::Ref<platform::Object> towerSpPref;
    std::vector<platform::Ref<platform::Object>> lstowerSp;
    std::function<void()> callBack;

    GamePlayFinal() = default;
    // A copy keeps the scene-set fields; a finale run is its own.
    GamePlayFinal(const GamePlayFinal& other);

    // Runs the finale, then `callback`.
    void Show(std::function<void()> callback);
    // Destroys the decorative towers; a finale still running is dropped with them, so a rebuilt
    // level is never ended by the previous run's finale.
    void ClearAllTower();
    void SetUpTowerSp();

    bool Following() const { return follow; }
    TowerBreck* TowerBreak() const { return towerBreak.Get(); }

    void Update() override;
    void OnDisable() override;

private:
    GamePlayManager* Manager() const;
    HeroMain* Hero() const;
    EnemyNormal* Boss() const;
    void OnGrowEvent(const std::string& eventName);
    void Break();
    void OnGrowEnd();
    platform::Routine WaitBossDown();
    void MoveBack();

    Vesko::Engine::UI::RunningTween tween;
    platform::Vector3 orgStart;
    platform::Ref<TowerBreck> towerBreak;
    platform::Ref<TowerCS> tower;
    bool follow = false;
    // Counts finale runs; callbacks of a dropped run see a newer number and do nothing.
    int run = 0;
    // The level controller, asked for the hero and the boss on every frame of the finale.
    mutable platform::Ref<GamePlayManager> managerCache;
};
