#pragma once
// The one text form of every date in the save file: "yyyy-MM-ddTHH:mm:ss" of the local wall
// clock, the same on every machine and in every language setting. "Today" values carry the
// time 00:00:00.

#include <string>
#include <string_view>

#include "platform/time/Clock.h"

class StoredDate {
public:
    StoredDate() = delete;

    static std::string Text(platform::DateTime date) { return date.ToIsoString(); }
    static std::string Today() { return Text(platform::Clock::Today()); }
    static std::string Now() { return Text(platform::Clock::Now()); }
    // The stored date; text that does not parse is logged (naming `field`) and reads as
    // 1970-01-01 00:00:00, so whatever waits on it counts as long due.
    static platform::DateTime Parse(std::string_view text, std::string_view field);
};
