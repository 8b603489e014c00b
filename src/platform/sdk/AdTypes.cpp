/*
 * Maps ad error codes and ad formats to fixed text. Both functions return views of string
 * literals, so a result stays valid for the whole run and needs no copy.
 */
#include "platform/sdk/AdTypes.h"

namespace platform {

std::string_view ToString(AdErrorCode code) {
    switch (code) {
        case AdErrorCode::Unspecified:
            return "Unspecified";
        case AdErrorCode::NoFill:
            return "NoFill";
        case AdErrorCode::AdLoadFailed:
            return "AdLoadFailed";
        case AdErrorCode::AdDisplayFailed:
            return "AdDisplayFailed";
        case AdErrorCode::NetworkError:
            return "NetworkError";
        case AdErrorCode::NetworkTimeout:
            return "NetworkTimeout";
        case AdErrorCode::NoNetwork:
            return "NoNetwork";
        case AdErrorCode::FullscreenAdAlreadyShowing:
            return "FullscreenAdAlreadyShowing";
        case AdErrorCode::FullscreenAdNotReady:
            return "FullscreenAdNotReady";
        case AdErrorCode::InvalidAdUnitId:
            return "InvalidAdUnitId";
    }
    // Reached only by a value that matches no enumerator, such as an SDK number cast to
    // AdErrorCode. With no default case above, a compiler can warn about an enumerator left
    // without a name.
    return "Unspecified";
}

std::string_view FormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "INTER";
        case AdFormat::Rewarded:
            return "REWARDED";
        case AdFormat::Banner:
            return "BANNER";
    }
    // A value outside the enum reads the same as an interstitial.
    return "INTER";
}

}  // namespace platform
