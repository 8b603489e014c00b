#pragma once
// The three layers of remote-configuration values that both the local client and the test
// fake keep: defaults set by the game, values fetched from the server (not yet in use), and
// the activated values that reads see first.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/sdk/RemoteConfigValue.h"

namespace platform {

class RemoteConfigStore {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    void SetDefaults(Values defaults) { defaults_ = std::move(defaults); }
    // Keeps a fetch's values; `realtime` is when it arrived (seconds since start).
    void SetFetched(Values values, double realtime);
    // False when the last fetch is younger than `cacheAgeSeconds` at `realtime`.
    bool FetchDue(double cacheAgeSeconds, double realtime) const;
    // Moves the fetched values into use; false when there is nothing new to activate.
    bool Activate();
    RemoteConfigValue Get(std::string_view key) const;

    // The values of a JSON object ({"key": "text", "n": 3, "on": true}); nested objects and
    // arrays are kept as their JSON text. Nullopt when `text` is not a JSON object.
    static std::optional<Values> ParseObject(std::string_view text);

private:
    Values defaults_;
    std::optional<Values> fetched_;
    Values active_;
    std::optional<double> fetchedAt_;
};

}  // namespace platform
