/*
 * Passes ad events on to the analytics services and reads one advertising switch from the country
 * configuration. Show events go to both GameFirebase and GameAppsflyer, while paid impressions
 * bypass them. It keeps no state, so the calls can come in any order.
 */
#include "services/ads/AdServiceLinks.h"

#include "foundation/singleton/SceneLookup.h"
#include "platform/sdk/AnalyticsClient.h"
#include "services/analytics/GameAppsflyer.h"
#include "services/analytics/GameFirebase.h"

void AdServiceLinks::LogEverywhere(const GameEvent& gameEvent) {
    GameFirebase::LogEvent(gameEvent);
    GameAppsflyer::LogEvent(gameEvent);
}

void AdServiceLinks::LogImpression(const platform::AdInfo& adInfo) {
    // The revenue goes out unconverted under a fixed USD label, so a caller has to supply dollars.
    platform::AnalyticsClient::Current().LogEvent("ad_impression",
                                                  {{"ad_platform", "AppLovin"},
                                                   {"ad_source", adInfo.networkName},
                                                   {"ad_unit_name", adInfo.adUnitIdentifier},
                                                   {"ad_format", adInfo.adFormat},
                                                   {"value", adInfo.revenue},
                                                   {"currency", "USD"}});
}

bool AdServiceLinks::TurnOnAdsTutorial() {
    // Without the analytics manager the stored list still decides, as it would for it.
    if (GameFirebase* firebase = SceneLookup::Find<GameFirebase>())
        return firebase->CountryConfig().turnOnAdsTutorial;
    // This uses the COUNTRYCODE_ALL entry, so a country-specific setting has no effect on this
    // path.
    return GameFirebase::FindCountryConfigByCode(GameFirebase::COUNTRYCODE_ALL).turnOnAdsTutorial;
}
