#pragma once
// OfflineNotice: being offline is normal for a phone game, and a build may set no endpoint at
// all. A service that cannot reach its endpoint for either reason says so here instead of
// logging an error: the first time in a run as one information line, later only at debug
// level. A request that fails while the network is up stays the service's own error.

#include <string_view>

#include "platform/system/HttpResponse.h"

namespace platform {

class OfflineNotice {
public:
    // True, after noting it, when `endpoint` is empty: the service has nowhere to send to.
    static bool NoEndpoint(std::string_view service, std::string_view endpoint);
    // True, after noting it, when `response` got no answer and the device has no network: the
    // failure was to be expected. An answer of any kind means the network is there.
    static bool Unreachable(std::string_view service, const HttpResponse& response);
    // Whether `service` was found offline in this run: for code that learns of the failure
    // second-hand, through an SDK's answer.
    static bool IsOffline(std::string_view service);
    // Forgets every note, so the next one is the run's information line again (tests).
    static void Reset();
};

}  // namespace platform
