#pragma once
// What advertising needs of the analytics and attribution services, in one place: the
// analytics event of a show (also sent to attribution), the paid-impression event, and the
// country's switch for interstitials in the first levels.

#include "platform/sdk/AdTypes.h"
#include "services/analytics/GameEvent.h"

class AdServiceLinks {
public:
    AdServiceLinks() = delete;

    // To analytics (through GameFirebase) and to install attribution.
    static void LogEverywhere(const GameEvent& gameEvent);
    // "ad_impression" with its six parameters, straight to the analytics client.
    static void LogImpression(const platform::AdInfo& adInfo);
    // The country configuration's turnOnAdsTutorial.
    static bool TurnOnAdsTutorial();
};
