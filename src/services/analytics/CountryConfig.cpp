/*
 * Fills one country's advertisement switches and writes them out as a single line of text, using
 * the same value formatting as analytics events.
 */
#include "services/analytics/CountryConfig.h"

#include <fmt/format.h>

#include "services/analytics/AnalyticsValue.h"

CountryConfig::CountryConfig(std::string countryCode, bool turnOnAdsEndGame,
                             bool turnOnAdsStartGame, bool turnOnAdsTutorial, bool turnOnAOA,
                             float timeCapping)
    : countryCode(std::move(countryCode)),
      turnOnAdsEndGame(turnOnAdsEndGame),
      turnOnAdsStartGame(turnOnAdsStartGame),
      turnOnAdsTutorial(turnOnAdsTutorial),
      turnOnAOA(turnOnAOA),
      timeCapping(timeCapping) {}

std::string CountryConfig::ToString() const {
    using Text = AnalyticsValue;
    // Booleans come out as "True" or "False" and whole seconds without decimals: the default entry
    // ends in "-turnOnAOA:True-timeCapping:30". The two pieces join without a space because the
    // second starts with its own "-".
    return fmt::format(
               "countryCode:{}-turnOnAdsEndGame:{}-turnOnAdsStartGame:{}-turnOnAdsTutorial:{}",
               countryCode, Text::Text(turnOnAdsEndGame), Text::Text(turnOnAdsStartGame),
               Text::Text(turnOnAdsTutorial)) +
           fmt::format("-turnOnAOA:{}-timeCapping:{}", Text::Text(turnOnAOA),
                       Text::Text(timeCapping));
}
