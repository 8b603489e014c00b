#include "platform/sdk/AnalyticsClient.h"

#include "platform/sdk/LocalAnalytics.h"

namespace platform {

AnalyticsClient& AnalyticsClient::Current() {
    return Engine::Current().GetService<AnalyticsSlot>().Get();
}

}  // namespace platform
