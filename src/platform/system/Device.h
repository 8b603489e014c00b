#pragma once
// Facts about the application and the device it runs on, and handing a link to the system.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Device {
public:
    static constexpr std::string_view APPLICATION_ID = "com.korrin.towerkin";
    // Kept in the data directory; made once, the first time it is asked for.
    static constexpr std::string_view DEVICE_ID_FILE = "device_id";

    static std::string_view Version();
    static std::string_view ApplicationId() { return APPLICATION_ID; }
    // 32 lowercase hex characters, random, the same on every run with this data directory.
    static const std::string& DeviceId();

    // Whether any network interface other than loopback is up. A cheap local check: no traffic,
    // so a true answer does not promise that a server can be reached.
    static bool IsNetworkReachable();
    // Tests fix the answer; nullopt asks the system again.
    static void SetNetworkReachableOverride(std::optional<bool> reachable);

    // Hands an http(s) or market: link to the system when a window is shown; headless it is
    // only logged. Anything else is refused (false, logged).
    static bool OpenURL(std::string_view url);
};

}  // namespace platform
