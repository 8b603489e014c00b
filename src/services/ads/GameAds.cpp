#include "services/ads/GameAds.h"

bool GameAds::ShowInterstitial(std::string_view /*position*/, std::function<void()> onCompleted) {
    if (onCompleted) onCompleted();
    return false;
}
