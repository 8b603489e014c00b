#pragma once
// Finds the player's country code once per run from the IP geolocation service (the
// "geolocation.host" setting) and keeps the last answer in the preference store, so a run
// starts from the previous run's country until its own lookup answers. Until any code is
// known the country is "ALL", which selects the fallback entry of the country list.

#include <string_view>

#include "foundation/singleton/Singleton.h"
#include "platform/routine/Routine.h"
#include "services/country/CountryLocation.h"

class NetworkLocation
    : public platform::Cloneable<NetworkLocation,
                                 Tarvo::InGame::Singleton::Singleton<NetworkLocation>> {
public:
    static constexpr std::string_view COUNTRY_LOCATION = "country_location";
    // Below the service's host; plain HTTP, as the service speaks it.
    static constexpr std::string_view REQUEST_PATH = "/json/?fields=status,message,countryCode";
    static constexpr double DEFAULT_TIMEOUT_SECONDS = 10;

    // The stored answer; the default ("ALL") when its code is empty or it cannot be read. A
    // missing key is created with the default.
    static ::CountryLocation CountryLocation();
    static void SetCountryLocation(const ::CountryLocation& value);

    // This run's lookup has stored an answer.
    bool FinalUpdate() const { return finalUpdate; }

protected:
    void OnAwake() override;

private:
    platform::Routine Lookup();

    bool finalUpdate = false;
};
