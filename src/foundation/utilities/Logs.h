/*
 * Static calls that pass each message unchanged to the engine log, at info, warning or error
 * level, with no instance needed.
 */
#pragma once
// The services' logging facade over the engine log.

#include <string_view>

#include "platform/system/Log.h"

class Logs {
public:
    Logs() = delete;
    static constexpr bool Enabled = true;
    static void Log(std::string_view message) { platform::Log::Info(message); }
    static void LogWarning(std::string_view message) { platform::Log::Warning(message); }
    static void LogError(std::string_view message) { platform::Log::Error(message); }
};
