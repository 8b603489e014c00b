/*
 * Maps an ad format to its event handlers, clears them all, and finds the running engine's
 * implementation through its service slot.
 */
#include "platform/sdk/AdMediation.h"

#include "platform/sdk/LocalAdMediation.h"

namespace platform {

AdUnitEvents& AdMediation::EventsOf(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return interstitial;
        case AdFormat::Rewarded:
            return rewarded;
        case AdFormat::Banner:
            return banner;
    }
    // Reached only by a value outside the three formats above.
    return interstitial;
}

void AdMediation::ClearEvents() {
    sdkInitialized = nullptr;
    interstitial = {};
    rewarded = {};
    banner = {};
}

AdMediation& AdMediation::Current() {
    return Engine::Current().GetService<AdMediationSlot>().Get();
}

}  // namespace platform
