#pragma once
// The advertisement switches that apply in one country ("ALL": the fallback entry), as the
// remote configuration lists them. The default configuration has every switch on and 30 s.

#include <string>

class CountryConfig {
public:
    CountryConfig() = default;
    CountryConfig(std::string countryCode, bool turnOnAdsEndGame, bool turnOnAdsStartGame,
                  bool turnOnAdsTutorial, bool turnOnAOA, float timeCapping);

    // "countryCode:US-turnOnAdsEndGame:True-...-turnOnAOA:True-timeCapping:20"
    std::string ToString() const;
    bool operator==(const CountryConfig&) const = default;

    template <class V>
    void Fields(V& v) {
        v("countryCode", countryCode);
        v("turnOnAdsEndGame", turnOnAdsEndGame);
        v("turnOnAdsStartGame", turnOnAdsStartGame);
        v("turnOnAdsTutorial", turnOnAdsTutorial);
        v("turnOnAOA", turnOnAOA);
        v("timeCapping", timeCapping);
    }

    std::string countryCode = "ALL";
    bool turnOnAdsEndGame = true;    // interstitial after a won level
    bool turnOnAdsStartGame = true;  // interstitial when a level starts
    bool turnOnAdsTutorial = true;   // interstitials while the player's level is 0, 1 or 4
    bool turnOnAOA = true;           // carried in the list; app-open ads follow their own switches
    float timeCapping = 30;          // seconds between in-level interstitials
};
