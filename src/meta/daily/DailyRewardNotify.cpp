/*
 * Switches the calendar button's badge from the saved calendar. Show does all the deciding and
 * reads the save afresh each time; Start calls it once, and quest events call it again while the
 * component is enabled.
 */
#include "meta/daily/DailyRewardNotify.h"

#include "data/DataManager.h"
#include "foundation/singleton/SceneLookup.h"
#include "meta/collection/RewardScreenLook.h"

using Tarvo::Base::Events::EventDispatcher;
using Tarvo::Base::Events::EventKey;

void DailyRewardNotify::Show() {
    platform::Object* badge = display.Get(this);
    if (!badge) return;
    DataManager* data = SceneLookup::Find<DataManager>();
    // Without player data nothing can be claimed, so the badge goes dark.
    if (!data) {
        badge->SetActive(false);
        return;
    }
    const DailySave& calendar = data->PlayerData().DailySave;
    badge->SetActive(!calendar.CheckReceived(calendar.GetCurIndex()));
}

DailyRewardNotify* DailyRewardNotify::AddTo(platform::Object* button) {
    // The badge is created first, because `display` looks for a child named "Badge" on this
    // button.
    RewardScreenLook::AddBadge(button);
    return button->AddComponent<DailyRewardNotify>();
}

void DailyRewardNotify::Start() {
    Show();
}

void DailyRewardNotify::OnEnable() {
    EventDispatcher::AddListener<EventKey::QuestEvent>(this, &DailyRewardNotify::OnQuestEvent);
}

void DailyRewardNotify::OnDisable() {
    // Must name the same event and method as OnEnable, so the pair stays balanced.
    EventDispatcher::RemoveListener<EventKey::QuestEvent>(this, &DailyRewardNotify::OnQuestEvent);
}

// A claim announces itself as progress of the "claim daily rewards" achievement, raised once
// the day is recorded.
void DailyRewardNotify::OnQuestEvent(EventKey::QuestEvent e) {
    if (e.QuestID == QuestID::CLAIM_DAILY) Show();
}
