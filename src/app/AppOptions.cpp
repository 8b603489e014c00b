/*
 * Turns the command line into an AppOptions value, or into one sentence saying why it cannot.
 * ParseOptions walks the arguments once, handing each flag's value to the small text parsers,
 * which report success as a bool and leave the wording of the error to it. Rules about which flags
 * go together are checked only after the walk, so the order of flags on the command line does not
 * affect them. The first failure ends the parse, and the half-filled options are dropped.
 */
#include "AppOptions.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "OpenScreens.h"
#include "data/PlayerData.h"

namespace app {

namespace {

// Succeeds only when the number takes up the whole text: "12" passes, while "12x", "", " 12" and
// "+12" fail, as does a value too large for T. A text such as "12x" still writes 12 to `out`
// before failing, so callers must not use `out` after a false. For floating-point types from_chars
// also accepts "inf" and "nan", hence the extra checks in ParseOptions.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Splits at the first 'x', so "540x960" gives 540 and 960, while "540x960x2" fails because "960x2"
// is not a number. Range limits are left to the caller.
bool ParseSize(const std::string& text, int& w, int& h) {
    size_t x = text.find('x');
    if (x == std::string::npos) return false;
    return ParseNumber(text.substr(0, x), w) && ParseNumber(text.substr(x + 1), h);
}

// "L,T,R,B": four whole numbers of pixels, 0 to 4096 each.
bool ParseInsets(const std::string& text, platform::ScreenInsets& out) {
    // The order of these pointers is the order of the numbers in the text.
    int* parts[] = {&out.left, &out.top, &out.right, &out.bottom};
    size_t start = 0;
    for (size_t i = 0; i < std::size(parts); ++i) {
        // The first three numbers must end at a comma; the last takes all the remaining text. For
        // "0,44,0,34" the pieces start at 0, 2, 5 and 7. Three numbers fail for want of a comma,
        // and a fifth fails because "34,5" does not parse as one number.
        size_t end = i + 1 < std::size(parts) ? text.find(',', start) : text.size();
        if (end == std::string::npos) return false;
        if (!ParseNumber(text.substr(start, end - start), *parts[i])) return false;
        if (*parts[i] < 0 || *parts[i] > 4096) return false;
        start = end + 1;
    }
    return true;
}

// "low-memory@5.5"
bool ParsePhoneEvent(const std::string& text, AppOptions::PhoneEvent& out) {
    using E = platform::AppEvent;
    size_t at = text.find('@');
    // Written as !(at >= 0) rather than at < 0 so that a NaN is refused too, since every
    // comparison with it is false.
    if (at == std::string::npos || !ParseNumber(text.substr(at + 1), out.at) || !(out.at >= 0))
        return false;
    // Moving to the background or foreground is a pair of notices, listed with the "will" notice
    // ahead of the "did" one.
    const std::string name = text.substr(0, at);
    if (name == "background")
        out.events = {E::WillEnterBackground, E::DidEnterBackground};
    else if (name == "foreground")
        out.events = {E::WillEnterForeground, E::DidEnterForeground};
    else if (name == "low-memory")
        out.events = {E::LowMemory};
    else if (name == "terminate")
        out.events = {E::Terminating};
    else
        return false;
    return true;
}

}  // namespace

const char* UsageText() {
    return "usage: towerkin [--headless] [--frames N] [--seconds S] [--screenshot FILE [--at S]]\n"
           "                [--data-dir DIR] [--assets DIR] [--config FILE] [--seed N]\n"
           "                [--window WxH] [--safe-area L,T,R,B] [--level N] [--autoplay] "
           "[--demo]\n"
           "                [--record FILE | --replay FILE] [--verbose | --log-level LEVEL]\n"
           "                [--open SCREEN] [--phone-event NAME@S ...]\n";
}

// Returns nullopt on the first bad argument and, if `error` is not null, stores the reason there.
// A repeated flag overwrites its earlier value, except --phone-event, which adds to a list.
std::optional<AppOptions> ParseOptions(const std::vector<std::string>& args, std::string* error) {
    AppOptions o;
    bool windowSet = false;
    auto fail = [&](const std::string& why) -> std::optional<AppOptions> {
        if (error) *error = why;
        return std::nullopt;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // Takes the next argument as the flag's value and moves `i` past it, so the loop does not
        // read it as a flag. It is taken as it stands, even with a leading dash, which is how
        // "--at -1" reaches its range check. Returns false when the flag is the last argument.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (flag == "--help" || flag == "-h") {
            // Parsing goes on after this, so a bad argument later in the line still fails the
            // whole parse.
            o.help = true;
        } else if (flag == "--headless") {
            o.headless = true;
        } else if (flag == "--autoplay") {
            o.autoplay = true;
        } else if (flag == "--demo") {
            o.demo = true;
        } else if (flag == "--verbose") {
            // Shares its field with --log-level, so whichever of the two comes last wins.
            o.logLevel = platform::LogLevel::Debug;
        } else if (flag == "--log-level") {
            if (!value(v) || !platform::Log::ParseLevel(v, o.logLevel))
                return fail("--log-level needs debug, info, warning or error");
        } else if (flag == "--frames") {
            if (!value(v) || !ParseNumber(v, o.frames) || o.frames <= 0)
                return fail("--frames needs a whole number above 0");
        } else if (flag == "--seconds") {
            // The negated comparison refuses NaN and isfinite refuses infinity; ParseNumber lets
            // both through.
            if (!value(v) || !ParseNumber(v, o.seconds) || !(o.seconds > 0) ||
                !std::isfinite(o.seconds))
                return fail("--seconds needs a number of seconds above 0");
        } else if (flag == "--screenshot") {
            if (!value(o.screenshot) || o.screenshot.empty())
                return fail("--screenshot needs a file name");
        } else if (flag == "--at") {
            double at = 0;
            // NaN passes the `at < 0` test, so isfinite is what stops it here.
            if (!value(v) || !ParseNumber(v, at) || at < 0 || !std::isfinite(at))
                return fail("--at needs a number of seconds, 0 or more");
            o.shotAt = at;
        } else if (flag == "--data-dir") {
            if (!value(o.dataDir) || o.dataDir.empty()) return fail("--data-dir needs a folder");
        } else if (flag == "--assets") {
            if (!value(o.assetsDir) || o.assetsDir.empty()) return fail("--assets needs a folder");
        } else if (flag == "--config") {
            if (!value(o.configFile) || o.configFile.empty()) return fail("--config needs a file");
        } else if (flag == "--seed") {
            uint32_t seed = 0;
            if (!value(v) || !ParseNumber(v, seed))
                return fail("--seed needs a whole number 0 or more");
            o.seed = seed;
        } else if (flag == "--window") {
            if (!value(v) || !ParseSize(v, o.windowWidth, o.windowHeight) || o.windowWidth < 64 ||
                o.windowHeight < 64 || o.windowWidth > 8192 || o.windowHeight > 8192)
                return fail("--window needs a size like 540x960 (64 to 8192 a side)");
            // The replay check below needs to know that the flag was given; the width and height
            // alone cannot tell a typed size from a default.
            windowSet = true;
        } else if (flag == "--safe-area") {
            platform::ScreenInsets insets;
            if (!value(v) || !ParseInsets(v, insets))
                return fail(
                    "--safe-area needs four pixel insets like 0,44,0,34 (left,top,right,bottom)");
            o.safeArea = insets;
        } else if (flag == "--phone-event") {
            AppOptions::PhoneEvent event;
            if (!value(v) || !ParsePhoneEvent(v, event))
                return fail(
                    "--phone-event needs background, foreground, low-memory or terminate, then @ "
                    "and the seconds, like low-memory@5");
            // Events stay in command-line order; they are not sorted by time here.
            o.phoneEvents.push_back(std::move(event));
        } else if (flag == "--record") {
            if (!value(o.recordFile) || o.recordFile.empty())
                return fail("--record needs a file name");
        } else if (flag == "--replay") {
            if (!value(o.replayFile) || o.replayFile.empty())
                return fail("--replay needs a file name");
        } else if (flag == "--open") {
            if (!value(o.open)) return fail("--open needs a screen: " + OpenScreenNames());
            const OpenScreen* screen = FindOpenScreen(o.open);
            if (!screen)
                return fail(fmt::format("--open knows no screen '{}'; the screens are: {}", o.open,
                                        OpenScreenNames()));
            // A listed screen may have no way to open it yet, which gets its own message instead
            // of being called unknown.
            if (!screen->open)
                return fail(fmt::format("--open {}: that screen is not built yet", o.open));
        } else if (flag == "--level") {
            int level = 0;
            if (!value(v) || !ParseNumber(v, level) || level < 0 || level > PlayerData::LEVEL_MAX)
                return fail(fmt::format("--level needs a level number from 0 to {}",
                                        PlayerData::LEVEL_MAX));
            o.level = level;
        } else {
            return fail("unknown option " + flag);
        }
    }
    // Checked after the loop so that "--at 5 --screenshot a.png" works as well as the other order.
    if (o.shotAt && o.screenshot.empty()) return fail("--at goes with --screenshot");
    if (o.demo && o.level) return fail("--level cannot be used with --demo");
    if (o.autoplay && o.demo) return fail("--autoplay cannot be used with --demo");
    // A screen is opened on the way through the home screen, which these skip or replay.
    if (!o.open.empty() &&
        (o.level || o.autoplay || o.demo || !o.recordFile.empty() || !o.replayFile.empty()))
        return fail("--open cannot be used with --level, --autoplay, --demo, --record or --replay");
    if (!o.recordFile.empty() && o.demo) return fail("--record cannot be used with --demo");
    if (!o.recordFile.empty() && !o.replayFile.empty())
        return fail("--record and --replay cannot be used together");
    // --safe-area and --phone-event are not in this list, so they may accompany a replay.
    if (!o.replayFile.empty() && (o.level || o.seed || o.autoplay || o.demo || windowSet))
        return fail(
            "--replay takes the level, seed, window size and pointer from its file; "
            "--level, --seed, --window, --autoplay and --demo cannot go with it");
    return o;
}

}  // namespace app
