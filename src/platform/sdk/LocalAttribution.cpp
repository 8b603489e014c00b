/*
 * Records attribution calls as JSON lines; debug_ is read as each line is made, so SetIsDebug has
 * to come before InitSdk for the init line to show it.
 */
#include "platform/sdk/LocalAttribution.h"

#include <fmt/format.h>

#include "platform/system/Log.h"

namespace platform {

void LocalAttribution::InitSdk(const std::string& devKey, const std::string& appId) {
    JsonValue line = JsonValue::object();
    line["call"] = "init";
    line["appId"] = appId;
    line["devKeySet"] = !devKey.empty();
    line["debug"] = debug_;
    file_.Append(line);
}

void LocalAttribution::StartSdk() {
    // Repeated starts add no further line for this object.
    if (started_) return;
    started_ = true;
    JsonValue line = JsonValue::object();
    line["call"] = "start";
    file_.Append(line);
}

void LocalAttribution::SendEvent(const std::string& eventName, const Values& values) {
    JsonValue line = JsonValue::object();
    line["call"] = "event";
    line["event"] = eventName;
    JsonValue written = JsonValue::object();
    for (const auto& [name, value] : values)
        written[name] = value;
    line["values"] = std::move(written);
    file_.Append(line);
    // Reads the values back from `line`, as `written` has been moved from.
    if (debug_)
        Log::Debug(fmt::format("[LocalAttribution] {} {}", eventName, Json::Write(line["values"])));
}

}  // namespace platform
