/*
 * Reads stored date text back, giving callers a usable date even on bad input, with no error to
 * handle.
 */
#include "data/StoredDate.h"

#include <fmt/format.h>

#include "platform/system/Log.h"

platform::DateTime StoredDate::Parse(std::string_view text, std::string_view field) {
    if (auto date = platform::DateTime::ParseIso(text)) return *date;
    platform::Log::Warning(fmt::format("[DATA] {} holds no date: \"{}\"", field, text));
    return platform::DateTime{};
}
