#pragma once
// The wall clock: local date and time. It starts from the real local time (or a date a test
// sets) and moves with the frames' real time, so a headless run sees a repeatable clock.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A local date and time, in seconds since 1970-01-01 00:00:00 of the local calendar.
struct DateTime {
    double seconds = 0;

    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                              double second = 0);
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int DayOfWeek() const;      // 0 Sunday .. 6 Saturday
    DateTime Date() const;      // the same day at 00:00:00
    int64_t DayNumber() const;  // days since 1970-01-01
    DateTime AddDays(double days) const { return {seconds + days * 86400.0}; }
    DateTime AddSeconds(double s) const { return {seconds + s}; }
    double SecondsSince(DateTime earlier) const { return seconds - earlier.seconds; }
    auto operator<=>(const DateTime&) const = default;

    // "yyyy-MM-ddTHH:mm:ss", the one text form every stored date uses.
    std::string ToIsoString() const;
    // Reads "yyyy-MM-dd", "yyyy-MM-ddTHH:mm:ss" or "yyyy-MM-dd HH:mm:ss"; nothing on bad text.
    static std::optional<DateTime> ParseIso(std::string_view text);
};

namespace detail {
struct ClockState {
    bool started = false;
    DateTime base;
    double elapsed = 0;
    double offset = 0;
};
}  // namespace detail

class Clock {
public:
    static DateTime Now();
    static DateTime Today() { return Now().Date(); }
    // Tests move the wall clock: set it to a date, or move it by seconds.
    static void Set(DateTime now);
    static void Advance(double seconds) { s_.offset += seconds; }
    static DateTime RealLocalNow();

    // Engine hooks: a new engine starts from the real time; each frame adds its real delta.
    static void ResetElapsed();
    static void AdvanceElapsed(double seconds) { s_.elapsed += seconds; }

private:
    static inline detail::ClockState s_{};
};

}  // namespace platform
