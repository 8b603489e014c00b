/*
 * Switches a button's badge by asking the player's stored quests whether a reward is waiting,
 * first at start and then at each QuestUpdate heard while enabled.
 */
#include "meta/quests/QuestNotify.h"

#include "data/DataManager.h"
#include "foundation/singleton/SceneLookup.h"
#include "meta/collection/RewardScreenLook.h"

using Tarvo::Base::Events::EventDispatcher;
using Tarvo::Base::Events::EventKey;

QuestNotify* QuestNotify::AddTo(platform::Object* button) {
    RewardScreenLook::AddBadge(button);
    return button->AddComponent<QuestNotify>();
}

void QuestNotify::Start() {
    Refresh();
}

void QuestNotify::OnEnable() {
    EventDispatcher::AddListener<EventKey::QuestUpdate>(this, &QuestNotify::OnQuestUpdate);
}

// Mirrors OnEnable, so the dispatcher does not keep calling a disabled badge.
void QuestNotify::OnDisable() {
    EventDispatcher::RemoveListener<EventKey::QuestUpdate>(this, &QuestNotify::OnQuestUpdate);
}

void QuestNotify::OnQuestUpdate(EventKey::QuestUpdate) {
    Refresh();
}

void QuestNotify::Refresh() {
    platform::Object* badge = disPlay.Get(this);
    if (!badge) return;
    DataManager* data = SceneLookup::Find<DataManager>();
    // No data manager counts as nothing waiting, and the badge goes dark.
    badge->SetActive(data && data->PlayerData().QuestMSave.HasReward(data->LstQuestData()));
}
