/*
 * Starts the attribution SDK from Awake, with keys set on the object or else read from settings,
 * and passes game events on to it.
 */
#include "services/analytics/GameAppsflyer.h"

#include "platform/sdk/Attribution.h"
#include "platform/sdk/Settings.h"
#include "platform/system/Log.h"

using platform::Settings;

void GameAppsflyer::Awake() {
    Singleton::Awake();
    // A duplicate has just been sent away; only the one in service starts the SDK.
    if (!HasInstance() || Instance() != this) return;
    if (devKey.empty()) devKey = Settings::Get("attribution.devKey");
    if (appID.empty()) appID = Settings::Get("attribution.appId");
    // A flag already true is kept; the setting can only turn debug on.
    if (!isDebug) isDebug = Settings::GetBool("attribution.debug", false);

    platform::Attribution& sdk = platform::Attribution::Current();
    // Set ahead of InitSdk and StartSdk, so it applies from the start.
    sdk.SetIsDebug(isDebug);
    sdk.InitSdk(devKey, appID);
    sdk.StartSdk();
    platform::Log::Debug("[GameAppsflyer] Attribution SDK initialized");
}

void GameAppsflyer::LogEvent(const GameEvent& evt) {
    platform::Attribution::Current().SendEvent(evt.Name(), evt.EventParamaters());
}
