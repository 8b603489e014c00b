#pragma once
// The records the ad mediation stand-in speaks in, shaped after the mediation SDK the game was
// written for: formats, error codes (printed by the name of their value), the ad record that
// comes with every event, the reward.

#include <string>
#include <string_view>

namespace platform {

enum class AdFormat { Interstitial, Rewarded, Banner };

// The mediation SDK's codes, with its numbers.
enum class AdErrorCode {
    Unspecified = -1,
    NoFill = 204,
    AdLoadFailed = -5001,
    AdDisplayFailed = -4205,
    NetworkError = -1000,
    NetworkTimeout = -1001,
    NoNetwork = -1009,
    FullscreenAdAlreadyShowing = -23,
    FullscreenAdNotReady = -24,
    InvalidAdUnitId = -5603,
};

std::string_view ToString(AdErrorCode code);
// The SDK's format names as they appear in ad records: "INTER", "REWARDED", "BANNER".
std::string_view FormatName(AdFormat format);

struct AdError {
    AdErrorCode code = AdErrorCode::Unspecified;
    std::string message;
};

// What the SDK says about the ad an event concerns.
struct AdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;  // FormatName() of its format
    std::string networkName;
    std::string placement;  // the placement it was shown with; empty before a show
    double revenue = 0;     // in US dollars, for one impression
};

struct AdReward {
    std::string label;
    int amount = 0;
};

enum class BannerPosition { BottomCenter, TopCenter };

}  // namespace platform
