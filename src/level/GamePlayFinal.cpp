/*
 * Runs the boss finale as a chain of steps. Show grows the hero, the end of the grow animation
 * sends him at the boss, a routine waits until the boss is down, and MoveBack returns the camera,
 * pauses and calls the caller back. The animation and tween callbacks carry the run number they
 * started with, so raising it cuts them off. Hero and boss are asked from the level controller
 * again at each step, since either may be gone by then.
 */
#include "level/GamePlayFinal.h"

#include <cmath>

#include "foundation/singleton/SceneLookup.h"
#include "level/CameraInGame.h"
#include "level/EnemyNormal.h"
#include "level/EnemyRagdoll.h"
#include "level/FloorBase.h"
#include "level/GamePlayManager.h"
#include "level/HeroMain.h"
#include "level/HeroSpine.h"
#include "level/TowerBreck.h"
#include "level/TowerCS.h"
#include "meta/settings/SoundManager.h"
#include "platform/audio/Audio.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/system/Log.h"
#include "platform/time/Time.h"
#include "platform/tween/Tweens.h"

namespace {

// The grow animation's name when the hero's figure set does not give one.
constexpr const char* DEFAULT_GROW = "grow";

}  // namespace

// velocity, lstowerSp and callBack are left out although they are public: with a copied lstowerSp,
// two finales would each destroy the same towers.
GamePlayFinal::GamePlayFinal(const GamePlayFinal& other)
    : Cloneable(other),
      camingame(other.camingame),
      smoothTime(other.smoothTime),
      eventBreak(other.eventBreak),
      towerBreackPref(other.towerBreackPref),
      soundBreak(other.soundBreak),
      soundScale(other.soundScale),
      ease(other.ease),
      towerSpPref(other.towerSpPref) {}

GamePlayManager* GamePlayFinal::Manager() const {
    return SceneLookup::Find(managerCache);
}

HeroMain* GamePlayFinal::Hero() const {
    GamePlayManager* manager = Manager();
    return manager ? manager->Hero() : nullptr;
}

EnemyNormal* GamePlayFinal::Boss() const {
    GamePlayManager* manager = Manager();
    return manager ? manager->BossBonus() : nullptr;
}

void GamePlayFinal::Show(std::function<void()> callback) {
    callBack = std::move(callback);
    int current = ++run;
    follow = false;
    velocity = {};
    towerBreak = nullptr;
    // The camera's height and depth are taken from here for the rest of the finale; only its x
    // changes in Update and MoveBack.
    if (CameraInGame* camera = camingame.Get()) orgStart = camera->transform().GetPosition();
    HeroMain* hero = Hero();
    if (!hero) {
        platform::Log::Error("[GamePlayFinal] the finale has no hero; the level ends at once");
        // Without a hero MoveBack skips the camera trip, and the callback stored above still runs
        // after the pause.
        MoveBack();
        return;
    }
    FloorBase* floor = hero->Floor.Get();
    tower = floor ? floor->Tower.Get() : nullptr;
    hero->SetUpStatus(HeroMain::Status::HELLO);

    auto* heroSpine = dynamic_cast<HeroSpine*>(hero->Spine());
    if (heroSpine) heroSpine->SetGold(true);
    GamePlayManager* manager = Manager();
    // He keeps his place in the world but leaves the tower's tree, because Break later switches
    // that tower off with everything under it.
    hero->transform().SetParent(manager ? &manager->transform() : nullptr, true);

    tween.Kill();
    if (platform::AudioSource* sound = soundScale.Get(this)) {
        sound->SetMute(!SoundManager::SoundEnabled());
        sound->Play();
    }

    platform::Ref<GamePlayFinal> self(this);
    std::string grow = heroSpine ? heroSpine->AnimScale() : std::string(DEFAULT_GROW);
    // Both callbacks check that this object still exists and that the run is the same, so a level
    // rebuilt during the growth does not lose its new tower to the old animation.
    hero->SetAnim(
        0, grow, false,
        [self, current]() {
            if (self && self->run == current) self->OnGrowEnd();
        },
        [self, current](const std::string& eventName) {
            if (self && self->run == current) self->OnGrowEvent(eventName);
        },
        GROW_TIME_SCALE);
    platform::Tween growth = platform::Tweens::Scale(
        hero->transform(), platform::Vector3(GROW_SCALE, GROW_SCALE, GROW_SCALE), GROW_SECONDS);
    if (!ease.empty()) growth.SetEase(ease);

    SetUpTowerSp();
}

void GamePlayFinal::OnGrowEvent(const std::string& eventName) {
    if (eventName == eventBreak) Break();
}

void GamePlayFinal::Break() {
    TowerCS* t = tower.Get();
    // Break is reached from the animation event and again from OnGrowEnd. The second call finds
    // the burst made or the tower inactive, and does nothing, so the sound plays once.
    if (!t || towerBreak || !t->gameObject()->activeSelf()) return;
    GamePlayManager* manager = Manager();
    TowerBreck* burst = nullptr;
    if (towerBreackPref) {
        burst =
            platform::Instantiate(towerBreackPref.Get(), manager ? &manager->transform() : nullptr);
    }
    if (burst) {
        burst->transform().SetPosition(t->transform().GetPosition());
        if (platform::SpriteRenderer* body = t->render.Get(t)) burst->FitTo(body->Bounds().size());
        towerBreak = burst;
    }
    SoundManager::PlaySound(soundBreak, 1);
    t->gameObject()->SetActive(false);
}

void GamePlayFinal::OnGrowEnd() {
    // A figure without the break event still loses its tower before the giant walks off.
    Break();
    if (platform::AudioSource* sound = soundScale.Get(this)) sound->Stop();
    CameraInGame* camera = camingame.Get();
    if (camera)
        camera->CameraMoveMore(GamePlayManager::WITH_SCENE + GamePlayManager::WITH_SCENE_BOSS, 1);
    // Following is allowed from here, but Update leaves the camera alone until the boss's ragdoll
    // is active, so the slide ordered above is not disturbed before the blow lands.
    follow = true;
    HeroMain* hero = Hero();
    EnemyNormal* boss = Boss();
    if (hero && boss) hero->Action_Attack(boss, nullptr, BOSS_OFFSET, true);
    StartRoutine(WaitBossDown());
    if (camera) camera->Zoom(BOSS_ZOOM);
}

void GamePlayFinal::Update() {
    if (!follow) return;
    EnemyNormal* boss = Boss();
    CameraInGame* camera = camingame.Get();
    if (!boss || boss->disable || !camera) return;
    auto* ragdoll = boss->GetComponent<EnemyRagdoll>();
    if (!ragdoll || !ragdoll->RagdollActive()) return;
    platform::Vector2 root = ragdoll->RootPosition();
    platform::Transform& t = camera->transform();
    // SmoothDamp needs its speed from the last frame, which is why velocity is a field that Show
    // resets.
    t.SetPosition(platform::Mathf::SmoothDamp(t.GetPosition(), {root.x, orgStart.y, orgStart.z},
                                              velocity, smoothTime, platform::Time::deltaTime()));
}

platform::Routine GamePlayFinal::WaitBossDown() {
    // A boss that is gone altogether counts as down, so the finale always ends.
    co_await platform::WaitUntil{[this]() {
        EnemyNormal* boss = Boss();
        return !boss || boss->disable;
    }};
    MoveBack();
}

void GamePlayFinal::MoveBack() {
    // Switched off before the return move, or Update and the tween would both set the camera's
    // position.
    follow = false;
    tween.Kill();
    platform::Ref<GamePlayFinal> self(this);
    int current = run;
    auto pauseThenEnd = [self, current]() {
        if (!self || self->run != current) return;
        if (HeroMain* hero = self->Hero()) hero->SetUpWin();
        // The same field holds first the camera move and then the pause, so one Kill stops
        // whichever is under way.
        self->tween.Kill();
        self->tween = platform::Tweens::DelayedCall(
                          PAUSE_SECONDS,
                          [self, current]() {
                              if (!self || self->run != current || !self->callBack) return;
                              // The callback is moved out and the field emptied before the call:
                              // if it starts another finale, the new callback must not be wiped
                              // afterwards.
                              auto done = std::move(self->callBack);
                              self->callBack = nullptr;
                              done();
                          },
                          true)
                          .SetTarget(self.Get());
    };
    CameraInGame* camera = camingame.Get();
    HeroMain* hero = Hero();
    if (!camera || !hero) {
        pauseThenEnd();
        return;
    }
    platform::Vector3 to(hero->transform().GetPosition().x, orgStart.y, orgStart.z);
    tween = platform::Tweens::Move(camera->transform(), to, RETURN_SECONDS)
                .OnComplete(std::move(pauseThenEnd));
}

void GamePlayFinal::SetUpTowerSp() {
    // Earlier towers go first, so a repeated call does not pile up a second set.
    for (const auto& t : lstowerSp)
        if (t) platform::Object::Destroy(t.Get());
    lstowerSp.clear();
    EnemyNormal* boss = Boss();
    if (!towerSpPref || !boss) return;
    platform::Vector3 at = boss->transform().GetPosition();
    // Places three towers, at two, three and four scene widths to the right of the boss.
    for (int i = 2; i <= 4; ++i) {
        platform::Object* sp = platform::Instantiate(towerSpPref.Get(), &transform());
        if (!sp) continue;
        sp->transform().SetPosition(
            at + platform::Vector3(static_cast<float>(i) * GamePlayManager::WITH_SCENE, 0, 0));
        lstowerSp.emplace_back(sp);
    }
}

void GamePlayFinal::ClearAllTower() {
    for (const auto& t : lstowerSp)
        if (t) platform::Object::Destroy(t.Get());
    lstowerSp.clear();
    // The raised number turns away callbacks still pending. WaitBossDown carries no number, so it
    // has to be stopped as a routine below.
    ++run;
    follow = false;
    StopAllRoutines();
    tween.Kill();
    callBack = nullptr;
    if (platform::AudioSource* sound = soundScale.Get(this)) sound->Stop();
}

void GamePlayFinal::OnDisable() {
    tween.Kill();
}
