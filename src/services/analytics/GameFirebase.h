#pragma once
// The game's door to analytics and remote configuration. Events and user properties go to the
// analytics client once it is ready; while a GameFirebase exists but is not ready yet they are
// dropped, and with no GameFirebase at all they go straight to the client.
//
// At start-up it checks the client, then fetches the remote configuration and stores its
// country list ("list_config_country") in the preference store. CountryConfig() is the
// advertisement switches for the player's country: recomputed from the stored list on every
// call until both this run's activation and its country detection have finished, then frozen.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/events/EventKey.h"
#include "foundation/singleton/Singleton.h"
#include "services/analytics/AnalyticsValue.h"
#include "services/analytics/CountryConfig.h"
#include "services/analytics/GameEvent.h"

class GameFirebase
    : public platform::Cloneable<GameFirebase, Tarvo::InGame::Singleton::Singleton<GameFirebase>> {
public:
    static constexpr std::string_view LIST_CONFIG_COUNTRY = "list_config_country";
    static constexpr std::string_view COUNTRYCODE_ALL = "ALL";

    static void LogEvent(const GameEvent& gameEvent);
    // Sets the user property to the value's text form.
    template <class T>
    static void SetProperty(std::string_view prpopertyName, const T& propertValue) {
        SetPropertyText(prpopertyName, AnalyticsValue::Text(propertValue));
    }

    bool IsInitialized() const { return isInitialized; }
    bool FireBaseConfigUpdate() const { return fireBaseConfigUpdate; }
    bool CountryConfigFinal() const { return countryConfigFinal; }

    // The switches that apply to this player (see above).
    ::CountryConfig CountryConfig();
    // The stored list: nullopt when the stored text is empty or not a JSON list of
    // configurations (logged); one default configuration when nothing is stored.
    static std::optional<std::vector<::CountryConfig>> ListConfigCountry();
    static void SetListConfigCountry(const std::vector<::CountryConfig>& list);
    // The entry for `code` (case ignored), else the "ALL" entry, else the default.
    static ::CountryConfig FindCountryConfigByCode(std::string_view code);

    // The remote configuration's value for `key`; `defaultValue` until the client is ready.
    std::string GetStringValue(std::string_view key, std::string_view defaultValue = {}) const;
    int64_t GetLongValue(std::string_view key, int64_t defaultValue = 0) const;
    bool GetBooleanValue(std::string_view key, bool defaultValue = false) const;
    double GetDoubleValue(std::string_view key, double defaultValue = 0) const;
    float GetFloatValue(std::string_view key, float defaultValue = 0) const;

    // Sends the user properties the game's records raise on the bus while this exists.
    void OnEnable() override;
    void OnDisable() override;

protected:
    // Asks the client to check its dependencies; ready when it answers "available".
    void OnAwake() override;

private:
    static void SetPropertyText(std::string_view name, const std::string& value);
    // A message is dropped while an instance exists that is not ready.
    static bool Dropping();
    void StartRemoteConfig();
    void OnUserPropertyChange(Tarvo::Base::Events::EventKey::UserPropertyChange e);

    bool fireBaseConfigUpdate = false;
    bool countryConfigFinal = false;
    ::CountryConfig countryConfigCache;
    bool isInitialized = false;
};
