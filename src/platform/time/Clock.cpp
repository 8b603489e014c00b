/*
 * Converts between seconds of the local calendar and date parts, and keeps the running wall clock.
 * The field readers go through DaysOf or SecondsOfDay, which both clamp with InCalendar first;
 * FromParts and ParseIso go the other way. Now adds elapsed time and offset to a base, so the
 * system clock is read only when that base is taken from it.
 */
#include "platform/time/Clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include <fmt/format.h>

namespace platform {

namespace {
using namespace std::chrono;

// The calendar reads dates of the years 1 to 9999 (the four digits of the stored text); a time
// outside them, or not a number, reads as the nearest end, so no conversion below overflows.
double InCalendar(double seconds) {
    // FromParts does not clamp, so filling these two does not call back into this function.
    static const double first = DateTime::FromParts(1, 1, 1).seconds;
    static const double last = DateTime::FromParts(9999, 12, 31, 23, 59, 59).seconds;
    // Negated so that NaN, which fails every ordered comparison, also ends here.
    if (!(seconds >= first)) return first;
    return std::min(seconds, last);
}

// Floor rather than truncation keeps times before 1970 on their own day: -1 second is day -1, not
// day 0.
int64_t DaysOf(double seconds) {
    return static_cast<int64_t>(std::floor(InCalendar(seconds) / 86400.0));
}

year_month_day ToYmd(double seconds) {
    return year_month_day{sys_days{std::chrono::days{DaysOf(seconds)}}};
}

// Never negative, even before 1970: -1 gives -1 + 86400 = 86399, which reads as 23:59:59.
double SecondsOfDay(double seconds) {
    seconds = InCalendar(seconds);
    return seconds - std::floor(seconds / 86400.0) * 86400.0;
}
}  // namespace

// The time parts are simply added without a range check: hour 24 gives 00:00:00 of the next day.
DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, double second) {
    auto ymd = std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
               std::chrono::day{static_cast<unsigned>(day)};
    double days = static_cast<double>(sys_days{ymd}.time_since_epoch().count());
    return {days * 86400.0 + hour * 3600.0 + minute * 60.0 + second};
}

int DateTime::Year() const {
    return static_cast<int>(ToYmd(seconds).year());
}
int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(ToYmd(seconds).month()));
}
int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(ToYmd(seconds).day()));
}
int DateTime::Hour() const {
    return static_cast<int>(SecondsOfDay(seconds) / 3600.0);
}
int DateTime::Minute() const {
    return static_cast<int>(std::fmod(SecondsOfDay(seconds), 3600.0) / 60.0);
}
int DateTime::Second() const {
    return static_cast<int>(std::fmod(SecondsOfDay(seconds), 60.0));
}
int64_t DateTime::DayNumber() const {
    return DaysOf(seconds);
}
DateTime DateTime::Date() const {
    return {static_cast<double>(DayNumber()) * 86400.0};
}
int DateTime::DayOfWeek() const {
    // 1970-01-01 was a Thursday.
    int64_t d = (DayNumber() + 4) % 7;
    // The remainder keeps the sign of the dividend: day -5 gives -1, and adding 7 makes it 6, a
    // Saturday.
    return static_cast<int>(d < 0 ? d + 7 : d);
}

std::string DateTime::ToIsoString() const {
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(),
                       Minute(), Second());
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    // Takes exactly `len` digits, so a sign, a space or a short text fails.
    auto num = [&](size_t pos, size_t len, int& out) {
        if (pos + len > text.size()) return false;
        out = 0;
        for (size_t i = pos; i < pos + len; ++i) {
            if (text[i] < '0' || text[i] > '9') return false;
            out = out * 10 + (text[i] - '0');
        }
        return true;
    };
    // The length test comes before text[4] and text[7] are read.
    if (!num(0, 4, y) || text.size() < 10 || text[4] != '-' || !num(5, 2, mo) || text[7] != '-' ||
        !num(8, 2, d))
        return std::nullopt;
    if (text.size() > 10) {
        if (text.size() != 19 || (text[10] != 'T' && text[10] != ' ') || !num(11, 2, h) ||
            text[13] != ':' || !num(14, 2, mi) || text[16] != ':' || !num(17, 2, s))
            return std::nullopt;
    }
    auto ymd = std::chrono::year{y} / std::chrono::month{static_cast<unsigned>(mo)} /
               std::chrono::day{static_cast<unsigned>(d)};
    // ok() knows month lengths and leap years: 2023-02-29 is refused.
    if (!ymd.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    return FromParts(y, mo, d, h, mi, s);
}

DateTime Clock::RealLocalNow() {
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // std::tm holds whole seconds only; this is the part of a second it loses.
    double frac = duration<double>(now.time_since_epoch()).count() - static_cast<double>(t);
    return DateTime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                               local.tm_min, local.tm_sec + frac);
}

void Clock::ResetElapsed() {
    s_.started = true;
    s_.base = RealLocalNow();
    s_.elapsed = 0;
    s_.offset = 0;
}

DateTime Clock::Now() {
    if (!s_.started) ResetElapsed();
    return {s_.base.seconds + s_.elapsed + s_.offset};
}

// Marks the clock as started, or the next Now would replace this date with the real time.
void Clock::Set(DateTime now) {
    s_.started = true;
    s_.base = now;
    s_.elapsed = 0;
    s_.offset = 0;
}

}  // namespace platform
