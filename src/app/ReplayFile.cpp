/*
 * Reads and writes recordings of a run's input as lines of JSON: a header, one line per frame,
 * then an end line with the frame count. Load opens the file and hands it to Parse, which checks
 * each line through LineReader and carries the screen size and the held pointer and keys from
 * frame to frame. The writing functions produce the same lines one at a time, so their caller must
 * keep that order and supply the previous screen size and the final count. A problem anywhere
 * refuses the whole recording.
 */
#include "ReplayFile.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <istream>
#include <iterator>

#include "data/PlayerData.h"
#include "platform/system/Json.h"
#include "platform/time/Clock.h"

namespace app {

using platform::JsonValue;

namespace {

constexpr const char* MAGIC = "replay";
constexpr int MAX_SCREEN_SIDE = 16384;
// Sizes the held-key arrays, which are indexed by key number.
constexpr int KEY_COUNT = static_cast<int>(platform::KeyCode::Count);
// The ranges numbers are read in, so none overflows where it is used: the wall clock stays in
// the calendar's four-digit years, pixels per point and pointer pixels in what a screen has.
const double FIRST_WALL_CLOCK = platform::DateTime::FromParts(1, 1, 1).seconds;
const double LAST_WALL_CLOCK = platform::DateTime::FromParts(9999, 12, 31, 23, 59, 59).seconds;
constexpr double MIN_DPI = 1.0 / 16, kMaxDpi = 16;
constexpr double MAX_POINTER = 1e6;
// What the clocks may read in a frame: the frame's own time, scaled by any time scale.
constexpr double MAX_CLOCK_STEP = 1e6;

// Reading stops at the first problem; the reason names the line.
struct LineReader {
    size_t line = 0;
    std::string* error = nullptr;

    // Returns false in every case, so a check can report and leave in one statement. The caller
    // may pass no `error`; the text is then not built.
    bool Fail(const std::string& why) {
        if (error) *error = fmt::format("line {}: {}", line, why);
        return false;
    }

    // Whole numbers pass as well as fractions. `out` may already be overwritten when the answer is
    // false, so it must not be used then.
    bool Number(const JsonValue& object, const char* key, double& out) {
        auto it = object.find(key);
        if (it == object.end() || !it->is_number())
            return Fail(fmt::format("\"{}\" must be a number", key));
        out = it->get<double>();
        if (!std::isfinite(out)) return Fail(fmt::format("\"{}\" must be finite", key));
        return true;
    }

    // A number the reader keeps as a float: it must fit one, and lie within [low, high].
    bool Float(const JsonValue& object, const char* key, float& out, double low, double high) {
        double v = 0;
        if (!Number(object, key, v)) return false;
        // Checked while still a double: converting a value outside a float's range would be
        // undefined.
        if (v < low || v > high)
            return Fail(fmt::format("\"{}\" must be {} to {}", key, low, high));
        out = static_cast<float>(v);
        return true;
    }

    bool Screen(const JsonValue& value, int& width, int& height) {
        if (!value.is_array() || value.size() != 2 || !value[0].is_number_integer() ||
            !value[1].is_number_integer())
            return Fail("\"screen\" must be [width, height] in whole pixels");
        // Read at 64 bits so that the range check sees the real number. Cut to 32 bits first, a
        // width of 4294968376 would pass as 1080.
        int64_t w = value[0].get<int64_t>(), h = value[1].get<int64_t>();
        if (w < 1 || h < 1 || w > MAX_SCREEN_SIDE || h > MAX_SCREEN_SIDE)
            return Fail(fmt::format("\"screen\" must be 1 to {} pixels a side", MAX_SCREEN_SIDE));
        width = static_cast<int>(w);
        height = static_cast<int>(h);
        return true;
    }

    // A missing key is fine and leaves `out` empty, which differs from false: empty means no
    // notice in that frame, false a notice with that value.
    bool Notice(const JsonValue& object, const char* key, std::optional<bool>& out) {
        auto it = object.find(key);
        if (it == object.end()) return true;
        if (!it->is_boolean()) return Fail(fmt::format("\"{}\" must be true or false", key));
        out = it->get<bool>();
        return true;
    }
};

// A pointer or key step a device can produce from the previous frame's held state: without a
// press or a release it stays as it was; a press needs it free and a release held, unless both
// happened in the frame.
bool StepPossible(bool wasHeld, bool down, bool held, bool up) {
    if (!down && !up) return held == wasHeld;
    if (down && !up) return !wasHeld && held;
    if (up && !down) return wasHeld && !held;
    // With both in one frame either start and either end can happen. From held, "dhu" is a release
    // and a new press; from free, "du" is a short tap that ends free.
    return true;
}

// Writes the letters in the fixed order d, h, u, and nothing for a step that is free and
// unchanged. ReadFlags takes each of these texts back.
const char* StepFlags(bool down, bool held, bool up) {
    return down ? (held ? (up ? "dhu" : "dh") : (up ? "du" : "d"))
                : (held ? (up ? "hu" : "h") : (up ? "u" : ""));
}

// "d", "h" and "u" in any order; false for anything else.
bool ReadFlags(const std::string& text, bool& down, bool& held, bool& up) {
    // Cleared first, so an empty text reads as three times false. A repeated letter changes
    // nothing: "dd" reads as "d".
    down = held = up = false;
    for (char c : text) {
        if (c == 'd')
            down = true;
        else if (c == 'h')
            held = true;
        else if (c == 'u')
            up = true;
        else
            return false;
    }
    return true;
}

// Only keys that change in a frame are listed. `keysHeld` remembers the rest between frames, so a
// key pressed in one frame and not mentioned again counts as held until a "u" entry releases it.
bool ParseKeys(const JsonValue& v, LineReader& r, std::array<bool, KEY_COUNT>& keysHeld,
               std::vector<ReplayKey>& keys) {
    auto list = v.find("keys");
    if (list == v.end()) return true;
    const char* shape = "\"keys\" must be a list of [key number, \"d, h and u\"]";
    if (!list->is_array()) return r.Fail(shape);
    for (const JsonValue& entry : *list) {
        if (!entry.is_array() || entry.size() != 2 || !entry[0].is_number_integer() ||
            !entry[1].is_string())
            return r.Fail(shape);
        int64_t code = entry[0].get<int64_t>();
        // The number becomes an index into `keysHeld` below, so it must be in range before that.
        // Zero is refused too.
        if (code <= 0 || code >= KEY_COUNT)
            return r.Fail(fmt::format("key number {} is not a key", code));
        ReplayKey key;
        key.key = static_cast<platform::KeyCode>(code);
        const std::string& flags = entry[1].get_ref<const std::string&>();
        if (!ReadFlags(flags, key.down, key.held, key.up)) return r.Fail(shape);
        if (!key.down && !key.up)
            return r.Fail(fmt::format("key {} is listed but neither pressed nor released", code));
        if (!StepPossible(keysHeld[code], key.down, key.held, key.up))
            return r.Fail(fmt::format("key {} \"{}\" cannot follow a key that was {}", code, flags,
                                      keysHeld[code] ? "held" : "free"));
        // Updated inside the loop, so a second entry for the same key is checked against the
        // first: "dh" followed by "u" passes, "dh" followed by another "dh" does not.
        keysHeld[code] = key.held;
        keys.push_back(key);
    }
    return true;
}

bool ParseHeader(const JsonValue& v, LineReader& r, ReplayHeader& header) {
    // The order matters: the lookup by name on a const value is only valid once the value is known
    // to be an object that holds the key.
    if (!v.is_object() || !v.contains("towerkin") || v["towerkin"] != MAGIC)
        return r.Fail("not the head of a Towerkin recording");
    auto version = v.find("version");
    if (version == v.end() || !version->is_number_integer())
        return r.Fail("\"version\" must be a whole number");
    if (version->get<int64_t>() != ReplayFile::VERSION)
        return r.Fail(fmt::format("format version {} is not supported (this build reads {})",
                                  version->dump(), ReplayFile::VERSION));
    auto seed = v.find("seed");
    // The unsigned test refuses negative numbers and fractions, and the limit keeps the cast below
    // from dropping high bits.
    if (seed == v.end() || !seed->is_number_unsigned() || seed->get<uint64_t>() > UINT32_MAX)
        return r.Fail("\"seed\" must be a whole number from 0 to 4294967295");
    header.seed = static_cast<uint32_t>(seed->get<uint64_t>());
    auto level = v.find("level");
    // Both a missing level and null leave `header.level` unset; HeaderLine writes null for a
    // header without a level.
    if (level != v.end() && !level->is_null()) {
        if (!level->is_number_integer() || level->get<int64_t>() < 0 ||
            level->get<int64_t>() > PlayerData::LEVEL_MAX)
            return r.Fail(fmt::format("\"level\" must be a level number from 0 to {} or null",
                                      PlayerData::LEVEL_MAX));
        header.level = static_cast<int>(level->get<int64_t>());
    }
    if (!r.Number(v, "wallClock", header.wallClock)) return false;
    if (header.wallClock < FIRST_WALL_CLOCK || header.wallClock > LAST_WALL_CLOCK)
        return r.Fail("\"wallClock\" must be a time in the years 1 to 9999");
    auto screen = v.find("screen");
    if (screen == v.end()) return r.Fail("\"screen\" is missing");
    if (!r.Screen(*screen, header.screenWidth, header.screenHeight)) return false;
    return r.Float(v, "dpi", header.dpiScale, MIN_DPI, kMaxDpi);
}

// Checks the frame against the state the previous one left: `wasHeld` for the pointer, which Parse
// updates afterwards, and `keysHeld`, which ParseKeys updates on the way.
bool ParseFrame(const JsonValue& v, LineReader& r, bool wasHeld,
                std::array<bool, KEY_COUNT>& keysHeld, ReplayFrame& frame) {
    if (!v.is_object()) return r.Fail("a frame must be a JSON object");
    if (!r.Number(v, "dt", frame.realDelta)) return false;
    if (frame.realDelta < 0 || frame.realDelta > ReplayFile::MAX_FRAME_SECONDS)
        return r.Fail(fmt::format("\"dt\" must be 0 to {} seconds", ReplayFile::MAX_FRAME_SECONDS));
    if (!r.Float(v, "udt", frame.unscaledDelta, 0, MAX_CLOCK_STEP) ||
        !r.Float(v, "sdt", frame.scaledDelta, 0, MAX_CLOCK_STEP) ||
        !r.Float(v, "x", frame.pointer.x, -MAX_POINTER, MAX_POINTER) ||
        !r.Float(v, "y", frame.pointer.y, -MAX_POINTER, MAX_POINTER))
        return false;
    auto p = v.find("p");
    // Required even when nothing happens, since a free pointer at rest is written as an empty
    // string and not left out.
    if (p == v.end() || !p->is_string() ||
        !ReadFlags(p->get_ref<const std::string&>(), frame.down, frame.held, frame.up))
        return r.Fail("\"p\" must be a string of d, h and u");
    if (!StepPossible(wasHeld, frame.down, frame.held, frame.up))
        return r.Fail(fmt::format("pointer \"{}\" cannot follow a pointer that was {}",
                                  p->get_ref<const std::string&>(), wasHeld ? "held" : "free"));
    if (auto screen = v.find("screen"); screen != v.end())
        if (!r.Screen(*screen, frame.screenWidth, frame.screenHeight)) return false;
    return r.Notice(v, "pause", frame.pause) && r.Notice(v, "focus", frame.focus) &&
           ParseKeys(v, r, keysHeld, frame.keys);
}

}  // namespace

std::optional<ReplayFile> ReplayFile::Load(const std::string& path, std::string* error) {
    // A directory opens as a stream that reads nothing, which would pass for an empty file.
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        if (error) *error = "is a directory, not a recording";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot be opened";
        return std::nullopt;
    }
    return Parse(in, error);
}

// Goes through three states: before the header, among the frames, and after the end line, where
// only blank lines may follow. The result is handed out only when all three were reached, so a
// caller never gets part of a recording.
std::optional<ReplayFile> ReplayFile::Parse(std::istream& in, std::string* error) {
    ReplayFile file;
    LineReader r{0, error};
    std::string text;
    bool headerRead = false, ended = false;
    int width = 0, height = 0;
    bool held = false;
    std::array<bool, KEY_COUNT> keysHeld{};
    while (std::getline(in, text)) {
        // Blank lines are counted before they are skipped, so the number in a message is the
        // line's place in the file.
        ++r.line;
        // The stream gives lines that end in CR LF with the CR still on them; without it a blank
        // line is recognised as empty.
        if (!text.empty() && text.back() == '\r') text.pop_back();
        if (text.empty()) continue;
        if (ended) {
            r.Fail("text after the end line");
            return std::nullopt;
        }
        std::string ignored;  // the reason below names the line, which is what helps
        auto value = platform::Json::Parse(text, "", &ignored);
        if (!value) {
            // getline reaches the end of the stream only on a line without a newline. The writers
            // end theirs with one, so a broken last line without it was cut off while being
            // written. A last line that is whole but lacks the newline still parses.
            r.Fail(in.eof() ? "the last line is cut short" : "not a line of JSON");
            return std::nullopt;
        }
        if (!headerRead) {
            if (!ParseHeader(*value, r, file.header)) return std::nullopt;
            headerRead = true;
            width = file.header.screenWidth;
            height = file.header.screenHeight;
            continue;
        }
        if (value->is_object() && value->contains("end")) {
            const JsonValue& end = (*value)["end"];
            // Finds frames lost from the middle, which would leave every remaining line valid:
            // after three frames {"end":3} passes and {"end":4} is refused.
            if (!end.is_number_unsigned() || end.get<uint64_t>() != file.frames.size()) {
                r.Fail(fmt::format("the end line counts {} frames but the file holds {}",
                                   end.dump(), file.frames.size()));
                return std::nullopt;
            }
            ended = true;
            continue;
        }
        // Tested after the end line has been dealt with, so a recording of exactly MAX_FRAMES
        // frames can still be closed.
        if (file.frames.size() >= MAX_FRAMES) {
            r.Fail(fmt::format("more than {} frames", MAX_FRAMES));
            return std::nullopt;
        }
        ReplayFrame frame;
        if (!ParseFrame(*value, r, held, keysHeld, frame)) return std::nullopt;
        // Zero can only mean that the line gave no size, as Screen refuses sides below 1. The
        // frame then takes the last known one: with a 1080 by 1920 header, frames stay at that
        // until a line says otherwise, and those after it keep the new size.
        if (frame.screenWidth == 0) {
            frame.screenWidth = width;
            frame.screenHeight = height;
        }
        width = frame.screenWidth;
        height = frame.screenHeight;
        held = frame.held;
        file.frames.push_back(std::move(frame));
    }
    if (!headerRead) {
        if (error) *error = "the file is empty";
        return std::nullopt;
    }
    // Without this check a recording that broke off cleanly between two lines would pass as a
    // shorter run.
    if (!ended) {
        if (error)
            *error = fmt::format(
                "the file stops after line {} without its end line (the recording was cut short)",
                r.line);
        return std::nullopt;
    }
    return file;
}

std::string ReplayFile::HeaderLine(const ReplayHeader& header) {
    JsonValue v;
    v["towerkin"] = MAGIC;
    v["version"] = VERSION;
    v["seed"] = header.seed;
    v["level"] = header.level ? JsonValue(*header.level) : JsonValue(nullptr);
    v["wallClock"] = header.wallClock;
    // For the reader only; the number above is what a replay uses.
    v["date"] = platform::DateTime{header.wallClock}.ToIsoString();
    v["screen"] = {header.screenWidth, header.screenHeight};
    v["dpi"] = platform::Json::FromFloat(header.dpiScale);
    return platform::Json::Write(v) + "\n";
}

// Adds one line to `out` and keeps what is there, so several frames can gather in one buffer. The
// previous size must be that of the frame before, or the header's for the first frame, because
// Parse fills in a missing size the same way. After 1080 by 1920, a frame of 1920 by 1080 adds
// "screen":[1920,1080]; the next one of that size adds nothing.
void ReplayFile::AppendFrameLine(const ReplayFrame& f, int previousWidth, int previousHeight,
                                 fmt::memory_buffer& out) {
    // fmt writes the shortest text that reads back as the same number.
    auto it = std::back_inserter(out);
    fmt::format_to(it, "{{\"dt\":{},\"udt\":{},\"sdt\":{},\"x\":{},\"y\":{},\"p\":\"{}\"",
                   f.realDelta, f.unscaledDelta, f.scaledDelta, f.pointer.x, f.pointer.y,
                   StepFlags(f.down, f.held, f.up));
    // Left out when no key changed, which ParseKeys reads as no changes.
    if (!f.keys.empty()) {
        fmt::format_to(it, ",\"keys\":[");
        for (size_t i = 0; i < f.keys.size(); ++i)
            fmt::format_to(it, "{}[{},\"{}\"]", i ? "," : "", static_cast<int>(f.keys[i].key),
                           StepFlags(f.keys[i].down, f.keys[i].held, f.keys[i].up));
        fmt::format_to(it, "]");
    }
    if (f.screenWidth != previousWidth || f.screenHeight != previousHeight)
        fmt::format_to(it, ",\"screen\":[{},{}]", f.screenWidth, f.screenHeight);
    // Tests whether there is a notice, not its value, so a false is written too. Leaving it out
    // would lose the return from a pause.
    if (f.pause) fmt::format_to(it, ",\"pause\":{}", *f.pause);
    if (f.focus) fmt::format_to(it, ",\"focus\":{}", *f.focus);
    fmt::format_to(it, "}}\n");
}

// The count is of frame lines alone, without the header, since Parse compares it with the frames
// it has read.
std::string ReplayFile::EndLine(size_t frameCount) {
    return fmt::format("{{\"end\":{}}}\n", frameCount);
}

}  // namespace app
