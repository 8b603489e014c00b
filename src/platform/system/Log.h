#pragma once
// The log: one line per event at debug, information, warning or error level, to stderr and to
// a log file when one is set. Debug lines trace what the game does step by step (every press,
// every analytics event); stderr shows them only when asked for (--verbose), so the default
// output stays what a person wants to read. Tests can capture lines (and keep expected errors
// off stderr).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace platform {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    // Appends every line to this file from now on; empty path stops file logging.
    static void SetFile(const std::string& path);
    // Below this level nothing reaches stderr (the file and captures still get every line).
    // Information by default.
    static void SetConsoleLevel(LogLevel level);
    static LogLevel ConsoleLevel();
    // "debug", "info", "warning" or "error"; false for any other text.
    static bool ParseLevel(std::string_view name, LogLevel& level);
};

// Collects every log line while it lives; with `quiet`, nothing reaches stderr meanwhile.
class LogCapture {
public:
    explicit LogCapture(bool quiet = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& lines() const { return lines_; }
    bool Contains(std::string_view text) const;
    int Count(std::string_view text) const;
    void Clear() { lines_.clear(); }

private:
    friend class Log;
    std::vector<LogLine> lines_;
    bool quiet_;
    LogCapture* previous_;
};

}  // namespace platform
