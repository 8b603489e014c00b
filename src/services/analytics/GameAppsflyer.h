#pragma once
// Starts the install-attribution SDK and forwards the events that also go there. The dev key,
// app id and debug flag come with the scene; left empty, they are taken from the settings
// ("attribution.devKey", "attribution.appId", "attribution.debug").

#include <string>

#include "foundation/singleton/VeskoSingleton.h"
#include "services/analytics/GameEvent.h"

class GameAppsflyer
    : public platform::Cloneable<GameAppsflyer,
                                 Vesko::Engine::Utilities::Singleton<GameAppsflyer>> {
public:
    // Sends the event's name and parameters; no readiness check.
    static void LogEvent(const GameEvent& evt);

    void Awake() override;

    std::string devKey;
    std::string appID;
    std::string UWPAppID;  // not used on this platform
    bool isDebug = false;
};
