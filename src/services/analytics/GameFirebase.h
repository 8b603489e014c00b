#pragma once
// The game's door to analytics: events and user properties go to the analytics client once
// it is ready. While a GameFirebase exists but is not ready yet, they are dropped; with no
// GameFirebase at all they go straight to the client.

#include <string>
#include <string_view>

#include "foundation/singleton/Singleton.h"
#include "services/analytics/AnalyticsValue.h"
#include "services/analytics/GameEvent.h"

class GameFirebase
    : public platform::Cloneable<GameFirebase, Tarvo::InGame::Singleton::Singleton<GameFirebase>> {
public:
    static void LogEvent(const GameEvent& gameEvent);
    // Sets the user property to the value's text form.
    template <class T>
    static void SetProperty(std::string_view prpopertyName, const T& propertValue) {
        SetPropertyText(prpopertyName, AnalyticsValue::Text(propertValue));
    }

    bool IsInitialized() const { return isInitialized; }

protected:
    // Asks the client to check its dependencies; ready when it answers "available".
    void OnAwake() override;

private:
    static void SetPropertyText(std::string_view name, const std::string& value);
    // A message is dropped while an instance exists that is not ready.
    static bool Dropping();

    bool isInitialized = false;
};
