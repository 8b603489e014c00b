/*
 * Runs the defeat screen as a race between a countdown and three buttons. OnShow resets the timer
 * and both flags, and Update drains the timer until it goes home. The flag leaving is set by
 * whichever way out comes first, while waitingForAd holds the countdown and the buttons until the
 * skip video answers. The ways out close the panel through Hide, which also returns the counters
 * to their places.
 */
#include "level_screens/LosePanel.h"

#include <fmt/format.h>

#include "foundation/singleton/SceneLookup.h"
#include "level/GamePlayManager.h"
#include "level/LevelServices.h"
#include "meta/collection/CollectionController.h"
#include "meta/home/HeroSpineUIBase.h"
#include "meta/settings/SoundManager.h"
#include "platform/core/Object.h"
#include "platform/time/Time.h"
#include "services/startup/GameScene.h"
#include "services/startup/SceneLoader.h"
#include "ui/kit/ButtonWiring.h"

void LosePanel::Awake() {
    FrameBase::Awake();
    platform::Ref<LosePanel> self(this);
    ScreenKit::OnClick(this, btnHome, &LosePanel::OnHome);
    ScreenKit::OnClick(this, btnSkip, &LosePanel::OnSkip);
    ScreenKit::OnClick(this, btnReplay, &LosePanel::OnReplay);
}

void LosePanel::OnShow(std::function<void()> onCompleted, bool instant) {
    FrameBase::OnShow(std::move(onCompleted), instant);
    leaving = false;
    waitingForAd = false;
    GamePlayManager* manager = SceneLookup::Find<GamePlayManager>();
    int level = manager ? manager->LevelLoaded() : GamePlayManager::levelPending;
    // Levels count from 0 inside the game and from 1 on screen: level 4 reads "Level 5".
    if (platform::Text* t = txtLevel.Get(this)) t->SetText(fmt::format("Level {}", level + 1));
    if (HeroSpineUIBase* hero = skeAnim.Get(this)) {
        // The hero as he played: a trial skin of the level shows here too.
        if (manager) {
            GamePlayManager::HeroLook look = manager->WornLook();
            hero->Dress(look.skin, look.armor);
        } else {
            hero->ShowWorn();
        }
    }
    // At their in-level places the counters would stand on the panel.
    CollectionController::TurnOnCounters(true);
    timeFill = TIME_COUNT_DOWN;
    if (platform::Image* ring = fillImage.Get(this)) ring->fillAmount = 1;
    if (platform::Button* b = btnReplay.Get(this)) b->gameObject()->SetActive(false);
    // Must come before the new reveal starts: one left waiting from an earlier showing would bring
    // the replay button up too soon.
    StopAllRoutines();
    StartRoutine(RevealReplay());
    SoundManager::PlayMusic(audioClip, 0.5f, false, 0.5f);
}

platform::Routine LosePanel::RevealReplay() {
    co_await platform::WaitSeconds{REPLAY_DELAY};
    if (platform::Button* b = btnReplay.Get(this)) b->gameObject()->SetActive(true);
}

void LosePanel::Update() {
    if (leaving || waitingForAd) return;
    if (timeFill > 0) {
        // With 4 seconds left the ring stands at 4 / 10 = 0.4. The last step can pass below 0, so
        // the fill is held at 0 there, and the next Update goes home.
        timeFill -= platform::Time::deltaTime();
        if (platform::Image* ring = fillImage.Get(this))
            ring->fillAmount = timeFill > 0 ? timeFill / TIME_COUNT_DOWN : 0;
        return;
    }
    // Run out (exactly 0 included, so the countdown can never stall there): home, no ad.
    timeFill = 0;
    GoHome();
}

void LosePanel::GoHome() {
    // Set first, so later Updates return at their top and do not load the home scene again.
    leaving = true;
    Hide();
    if (SceneLoader* loader = SceneLookup::Find<SceneLoader>())
        loader->LoadSceneAsyn(GameScene::ByIndex::Home);
}

void LosePanel::OnHome() {
    if (leaving || waitingForAd) return;
    // No callback is passed: the way home does not wait for the ad's end.
    LevelServices::ShowInterstitial("Back_Home", nullptr);
    GoHome();
}

void LosePanel::OnSkip() {
    if (leaving || waitingForAd) return;
    waitingForAd = true;
    platform::Ref<LosePanel> self(this);
    LevelServices::ShowRewarded(
        [self](bool earned) {
            LosePanel* panel = self.Get();
            if (!panel) return;
            panel->waitingForAd = false;
            // A failed video changes nothing: the countdown goes on.
            if (!earned || panel->leaving) return;
            // Set before the level is skipped, so neither the countdown nor a button can start a
            // second way out.
            panel->leaving = true;
            if (GamePlayManager* manager = SceneLookup::Find<GamePlayManager>())
                manager->SkipLevel();
            panel->Hide();
        },
        GameEvent::Create("rewarded_video").Add("placement", "skiplevel"), "skiplevel");
}

void LosePanel::OnReplay() {
    if (leaving || waitingForAd) return;
    leaving = true;
    platform::Ref<LosePanel> self(this);
    // Here the replay waits for the ad's callback; leaving, already set, keeps the countdown from
    // going home meanwhile. The manager is looked up inside the callback, and the replay runs even
    // when the panel is gone by then.
    LevelServices::ShowInterstitial("Replay", [self] {
        if (LosePanel* panel = self.Get()) panel->Hide();
        if (GamePlayManager* manager = SceneLookup::Find<GamePlayManager>()) manager->Replay();
    });
}

void LosePanel::Hide(std::function<void()> onCompleted, bool instant) {
    CollectionController::TurnOnCounters(false);
    FrameBase::Hide(std::move(onCompleted), instant);
}

void LosePanel::OnDisable() {
    // Ends a pending reveal, so it does not act on a panel that is no longer shown.
    StopAllRoutines();
    FrameBase::OnDisable();
}
