/*
 * Adds quest events to the stored quests and waits out the time to the next free spin. CheckSpin
 * runs at Start and on SpinChange, and starts a countdown only while the spin is not free. The
 * countdown's end raises SpinChange, which leads back into CheckSpin, so a remainder of time gets
 * a further, shorter countdown until the stored time says free.
 */
#include "meta/spin/ListenerManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "data/DataManager.h"
#include "foundation/singleton/SceneLookup.h"
#include "foundation/utilities/Extentions.h"
#include "platform/system/Log.h"
#include "platform/time/Clock.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

using Tarvo::Base::Events::EventDispatcher;
using Tarvo::Base::Events::EventKey;

namespace {

// A time span as the log has always written it: "[-][d.]hh:mm:ss[.fffffff]".
std::string SpanText(double seconds) {
    const bool negative = seconds < 0;
    // Rounding to ticks before splitting lets a fraction carry into the seconds: 1799.5 s gives
    // 17995000000 ticks, so whole is 1799, fraction is 5000000 and the text is "00:29:59.5000000".
    const int64_t ticks = std::llround(std::fabs(seconds) * 1e7);  // 100 ns steps
    const int64_t whole = ticks / 10000000;
    const int64_t fraction = ticks % 10000000;
    std::string text = negative ? "-" : "";
    // The day part appears from 86400 s on: 90061 s reads "1.01:01:01".
    if (whole >= 86400) text += fmt::format("{}.", whole / 86400);
    text += fmt::format("{:02}:{:02}:{:02}", whole / 3600 % 24, whole / 60 % 60, whole % 60);
    if (fraction) text += fmt::format(".{:07}", fraction);
    return text;
}

PlayerData* Player() {
    DataManager* data = SceneLookup::Find<DataManager>();
    return data ? &data->PlayerData() : nullptr;
}

}  // namespace

void ListenerManager::OnEnable() {
    EventDispatcher::AddListener<EventKey::QuestEvent>(this, &ListenerManager::OnQuestEvent);
    EventDispatcher::AddListener<EventKey::SpinChange>(this, &ListenerManager::OnSpinChange);
}

void ListenerManager::OnDisable() {
    EventDispatcher::RemoveListener<EventKey::QuestEvent>(this, &ListenerManager::OnQuestEvent);
    EventDispatcher::RemoveListener<EventKey::SpinChange>(this, &ListenerManager::OnSpinChange);
    // Stopped with the listeners, so a disabled manager raises no SpinChange from an old
    // countdown.
    Extentions::CheckKillTween(tween, false);
}

void ListenerManager::OnDestroy() {
    Extentions::CheckKillTween(tween, false);
    Singleton::OnDestroy();
}

void ListenerManager::Start() {
    CheckSpin();
}

void ListenerManager::OnQuestEvent(EventKey::QuestEvent e) {
    PlayerData* player = Player();
    if (!player) return;
    // Progress counts on after the reward was taken; an unlisted kind is ignored.
    if (QuestSave* quest = player->QuestMSave.GetQuestSaveByQuestID(e.QuestID, e.charID))
        quest->Add(e.Amount);
}

void ListenerManager::OnSpinChange(EventKey::SpinChange) {
    // The event's flag is not consulted; the stored spin time decides.
    CheckSpin();
}

void ListenerManager::CheckSpin() {
    PlayerData* player = Player();
    if (!player || player->SpinSave.CanGetFree()) return;
    double left = player->SpinSave.TimeGetReward().SecondsSince(platform::Clock::Now());
    platform::Log::Info(fmt::format("Start Count Down Spin:{}", SpanText(left)));
    CountDownShow(left, [] {
        platform::Log::Info("Finish Count Down Spin");
        // This can come up to a second early because CountDownShow drops the fraction, so
        // listeners must check the stored time themselves.
        EventDispatcher::Dispatch(EventKey::SpinChange(true));
    });
}

void ListenerManager::CountDownShow(double seconds, std::function<void()> callBack) {
    Extentions::CheckKillTween(tween, false);
    // 1799.6 s waits 1799 s; the 0.6 s left then gives whole = 0 and a duration of 0.6 s. A
    // negative time gives a duration of 0.
    float whole = std::floor(static_cast<float>(seconds));
    // The last fraction of a second is waited out as it is, not in a loop of empty timers.
    float duration = whole >= 1 ? whole : std::max(static_cast<float>(seconds), 0.0f);
    // The tween serves as a clock only: its value goes to an empty setter, and the completion is
    // what counts.
    tween = platform::Tweens::Float(*this, whole, 0, duration, [](float) {})
                .SetEase(platform::Ease::Linear)
                .SetRealTime()
                .OnComplete([callBack = std::move(callBack)] {
                    if (callBack) callBack();
                });
}
