/*
 * Drives start-up through a small state machine: waking applies settings and counts the day,
 * Start() launches the routine that builds the managers, and reaching Started announces LoadFinal.
 * That state is also the gate for saving, so the focus, pause and quit notices all go through one
 * check.
 */
#include "services/startup/GameManager.h"

#include "data/DataManager.h"
#include "foundation/events/EventKey.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/input/Input.h"
#include "platform/system/Log.h"
#include "platform/system/Prefs.h"
#include "platform/time/Clock.h"
#include "platform/tween/Tweens.h"
#include "services/analytics/GameFirebase.h"
#include "services/startup/TargetFrameRate.h"

using platform::Log;
using platform::Prefs;
using Tarvo::Base::Events::EventDispatcher;
using Tarvo::Base::Events::EventKey;

void GameManager::OnAwake() {
    platform::Object::DontDestroyOnLoad(gameObject());
    CheckDay();
    TargetFrameRate::Request(targetFrameRate);
    platform::Input::SetMultiTouchEnabled(multiTouchEnabled);
    platform::Tweens::SetCapacity(tweenersCapacity, sequencesCapacity);
}

void GameManager::Start() {
    StartRoutine(Launch());
}

platform::Routine GameManager::Launch() {
    // Loaded still refuses saves, so losing focus while the managers are being made writes
    // nothing.
    state = States::Loaded;
    co_await platform::NextFrame{};
    for (const platform::Ref<platform::Object>& manager : managers) {
        if (manager)
            platform::Instantiate(manager.Get(), &transform());
        else
            Log::Error("[GameManager] A manager template is missing; it is skipped");
        // A missing template takes its frame too. With three entries the routine waits five times:
        // once before the loop, three times in it and once after.
        co_await platform::NextFrame{};
    }
    co_await platform::NextFrame{};
    // Set before the event goes out, so a listener that reads State() finds Started.
    state = States::Started;
    EventDispatcher::Dispatch(EventKey::LoadFinal{});
    Log::Debug("[GameManager] invoke load scene");
}

void GameManager::CheckDay() {
    platform::DateTime today = platform::Clock::Today();
    if (Prefs::HasKey(LAST_DAY_KEY)) {
        auto last = platform::DateTime::ParseIso(Prefs::GetString(LAST_DAY_KEY));
        // Only the date part is compared, so a second start on the same day stops here. Text that
        // cannot be parsed counts as a new day, as does any date other than today's.
        if (last && last->Date() == today) return;
    }
    Prefs::SetString(LAST_DAY_KEY, today.ToIsoString());
    Days_Playing();
}

void GameManager::Days_Playing() {
    // A missing key reads as 0, so the first day gives 1. There is no day check here: each direct
    // call adds one.
    int days = Prefs::GetInt(DAYS_PLAYING_KEY, 0) + 1;
    Prefs::SetInt(DAYS_PLAYING_KEY, days);
    GameFirebase::SetProperty(DAYS_PLAYING_KEY, days);
}

void GameManager::SaveWhenStarted() {
    // Quiting fails this test as well, so notices that arrive after Quit() has finished do not
    // save again.
    if (state != States::Started) return;
    // The data manager may be absent, in which case there is nothing to save.
    if (DataManager* data = DataManager::Instance()) data->SaveData();
}

void GameManager::OnApplicationFocus(bool focus) {
    if (!focus) SaveWhenStarted();
}

void GameManager::OnApplicationPause(bool pause) {
    if (pause) SaveWhenStarted();
}

void GameManager::OnApplicationQuit() {
    // A desktop window can close without losing focus first; a quit of our own has already
    // saved and left the Started state.
    SaveWhenStarted();
}

void GameManager::Quit() {
    // Everything hears the quit first, as on the platform's own: a payment still flying
    // lands and the sound settings are kept; this manager saves in its own notice.
    platform::Engine::Current().Quit();
    SaveWhenStarted();
    // Comes last because SaveWhenStarted() refuses any state but Started.
    state = States::Quiting;
}

void GameManager::DeleteKey() {
    Prefs::DeleteKey(SHOP_TUTORIAL_KEY);
}
