/*
 * Tells a service's failure that comes from being offline apart from its own errors. NoEndpoint
 * and Unreachable both go through Note, which records the service by name and logs the reason;
 * IsOffline reads that record. An entry stays until Reset, even if the network comes back.
 */
#include "platform/system/OfflineNotice.h"

#include <set>
#include <string>

#include "platform/system/Device.h"
#include "platform/system/Log.h"

namespace platform {

namespace {

// One flag for all services: after the first note, another service's first note is logged at debug
// level too.
bool noted = false;
std::set<std::string, std::less<>> offlineServices;

void Note(std::string_view service, std::string_view why) {
    offlineServices.emplace(service);
    std::string line = fmt::format("[Network] {}: {}; playing offline", service, why);
    if (noted) {
        Log::Debug(line);
        return;
    }
    noted = true;
    Log::Info(line);
}

}  // namespace

bool OfflineNotice::NoEndpoint(std::string_view service, std::string_view endpoint) {
    if (!endpoint.empty()) return false;
    Note(service, "no endpoint is set");
    return true;
}

bool OfflineNotice::Unreachable(std::string_view service, const HttpResponse& response) {
    if (response.result != HttpResult::ConnectionError || Device::IsNetworkReachable())
        return false;
    Note(service, "the network is unreachable");
    return true;
}

bool OfflineNotice::IsOffline(std::string_view service) {
    return offlineServices.contains(service);
}

void OfflineNotice::Reset() {
    noted = false;
    offlineServices.clear();
}

}  // namespace platform
