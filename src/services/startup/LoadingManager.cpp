/*
 * Lets two signals meet, the end of a delayed call and the launch's event, and the later one calls
 * GoNext. The `LoadFinal` flag tells the event handler that the delay is over, while GameManager's
 * state tells the delay's handler that the launch is done. With `time` 1, a launch of 0.4 seconds
 * leaves the move to the delay; one of 3 seconds leaves it to the event.
 */
#include "services/startup/LoadingManager.h"

#include "foundation/utilities/Extentions.h"
#include "platform/system/Log.h"
#include "platform/tween/Tweens.h"
#include "services/startup/GameManager.h"
#include "services/startup/SceneLoader.h"

using Tarvo::Base::Events::EventDispatcher;
using Tarvo::Base::Events::EventKey;

void LoadingManager::OnEnable() {
    EventDispatcher::AddListener<EventKey::LoadFinal>(this, &LoadingManager::LoadHome);
}

void LoadingManager::OnDisable() {
    EventDispatcher::RemoveListener<EventKey::LoadFinal>(this, &LoadingManager::LoadHome);
    Extentions::CheckKillTween(tween, false);
}

void LoadingManager::Start() {
    LoadFinal = false;
    platform::Ref<LoadingManager> self = this;
    tween = platform::Tweens::DelayedCall(
                time,
                [self] {
                    if (self) self->OnHoldOver();
                },
                true)
                .SetTarget(this);
}

void LoadingManager::OnHoldOver() {
    // Set before the early return below, so that a launch event arriving later is acted on.
    LoadFinal = true;
    GameManager* game = GameManager::Instance();
    if (!game || game->State() != GameManager::States::Started) {
        // The launch's LoadFinal event moves on when it comes.
        platform::Log::Info("Load too long");
        return;
    }
    GoNext();
}

void LoadingManager::LoadHome(EventKey::LoadFinal) {
    // Within the hold the delay's end moves on.
    if (!LoadFinal) return;
    GoNext();
}

void LoadingManager::GoNext() {
    if (SceneLoader* loader = SceneLoader::Instance()) loader->LoadSceneAsyn(nextScene);
    EventDispatcher::Dispatch(EventKey::QuestEvent(QuestID::LOGIN, 1, CharID::NONE));
}
