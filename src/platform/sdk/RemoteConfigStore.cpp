/*
 * Keeps fetched values apart from those in use: SetFetched stores them, Activate swaps them in,
 * and Get looks at the active set before the defaults. A fetch that is not activated changes no
 * reads.
 */
#include "platform/sdk/RemoteConfigStore.h"

#include "platform/system/Json.h"

namespace platform {

void RemoteConfigStore::SetFetched(Values values, double realtime) {
    fetched_ = std::move(values);
    fetchedAt_ = realtime;
}

bool RemoteConfigStore::FetchDue(double cacheAgeSeconds, double realtime) const {
    // With a fetch at 100 s and a cache age of 60, this is false at 159 and true at 160. Activate
    // leaves the fetch time alone.
    return !fetchedAt_ || realtime - *fetchedAt_ >= cacheAgeSeconds;
}

bool RemoteConfigStore::Activate() {
    if (!fetched_) return false;
    // The whole set is replaced, so a key absent from the new fetch reads as its default again.
    active_ = std::move(*fetched_);
    fetched_.reset();
    return true;
}

RemoteConfigValue RemoteConfigStore::Get(std::string_view key) const {
    if (auto it = active_.find(key); it != active_.end())
        return {it->second, RemoteConfigValue::Source::Remote};
    if (auto it = defaults_.find(key); it != defaults_.end())
        return {it->second, RemoteConfigValue::Source::Default};
    return {};
}

std::optional<RemoteConfigStore::Values> RemoteConfigStore::ParseObject(std::string_view text) {
    std::string error;  // a bad answer is the caller's to report, once
    auto parsed = Json::Parse(text, "remote configuration", &error);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    Values values;
    for (auto it = parsed->begin(); it != parsed->end(); ++it) {
        // Strings are taken without their JSON quotes. A null member is left out, which lets Get
        // fall through to the default.
        if (it->is_string())
            values[it.key()] = it->get<std::string>();
        else if (it->is_boolean())
            values[it.key()] = it->get<bool>() ? "true" : "false";
        else if (!it->is_null())
            values[it.key()] = Json::Write(*it);
    }
    return values;
}

}  // namespace platform
