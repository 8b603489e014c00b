/*
 * Fetches the app-open implementation from the running engine's slot on each call.
 */
#include "platform/sdk/AppOpenAds.h"

#include "platform/sdk/LocalAppOpenAds.h"

namespace platform {

AppOpenAds& AppOpenAds::Current() {
    return Engine::Current().GetService<AppOpenAdsSlot>().Get();
}

}  // namespace platform
