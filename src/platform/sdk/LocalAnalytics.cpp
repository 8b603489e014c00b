#include "platform/sdk/LocalAnalytics.h"

#include <cstdio>

#include <fmt/format.h>

#include "platform/system/DataDirectory.h"
#include "platform/system/Json.h"
#include "platform/system/Log.h"
#include "platform/time/Clock.h"

namespace platform {

namespace {
JsonValue Stamped() {
    JsonValue line = JsonValue::object();
    line["time"] = Clock::Now().ToIsoString();
    return line;
}
}  // namespace

void LocalAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    if (!done) return;
    answers_.Post([done = std::move(done), status = status_] { done(status); });
}

void LocalAnalytics::LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
    JsonValue line = Stamped();
    line["event"] = std::string(name);
    JsonValue values = JsonValue::object();
    for (const Parameter& p : parameters)
        values[p.first] = p.second;
    line["parameters"] = std::move(values);
    Append(Json::Write(line));
}

void LocalAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    JsonValue line = Stamped();
    line["property"] = std::string(name);
    line["value"] = std::string(value);
    Append(Json::Write(line));
}

void LocalAnalytics::Append(const std::string& line) {
    std::string path = FilePath();
    std::FILE* file = std::fopen(path.c_str(), "a");
    bool written = file && std::fwrite(line.data(), 1, line.size(), file) == line.size() &&
                   std::fputc('\n', file) != EOF;
    if (file && std::fclose(file) != 0) written = false;
    if (!written && !failureReported_) {
        failureReported_ = true;
        Log::Warning(fmt::format("[LocalAnalytics] cannot append to {}", path));
    }
}

std::string LocalAnalytics::FilePath() {
    return DataDirectory::PathOf(FILE_NAME);
}

}  // namespace platform
