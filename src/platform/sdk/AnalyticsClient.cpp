/*
 * Looks up the analytics client through the running engine's slot on each call, so no reference is
 * cached here.
 */
#include "platform/sdk/AnalyticsClient.h"

#include "platform/sdk/LocalAnalytics.h"

namespace platform {

AnalyticsClient& AnalyticsClient::Current() {
    return Engine::Current().GetService<AnalyticsSlot>().Get();
}

const char* ToString(AnalyticsClient::DependencyStatus status) {
    return status == AnalyticsClient::DependencyStatus::Available ? "Available" : "Unavailable";
}

}  // namespace platform
