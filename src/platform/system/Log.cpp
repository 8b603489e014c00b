/*
 * Sends each line to the live captures, to stderr and to the log file, all from Write; the console
 * level and quiet captures hold back stderr alone. Captures form a linked stack starting at
 * activeCapture: constructing one puts it on top and destroying one unlinks it.
 */
#include "platform/system/Log.h"

#include <cstdio>
#include <memory>

namespace platform {

namespace {
LogCapture* activeCapture = nullptr;
LogLevel consoleLevel = LogLevel::Info;
struct FileCloser {
    void operator()(FILE* f) const {
        if (f) std::fclose(f);
    }
};
std::unique_ptr<FILE, FileCloser> logFile;

const char* LevelName(LogLevel l) {
    switch (l) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    bool quiet = false;
    // Every capture in the chain gets its own copy, and a single quiet one, even an outer one,
    // silences stderr.
    for (LogCapture* c = activeCapture; c; c = c->previous_) {
        c->lines_.push_back({level, std::string(text)});
        quiet = quiet || c->quiet_;
    }
    if (!quiet && level >= consoleLevel) fmt::print(stderr, "{}: {}\n", LevelName(level), text);
    if (logFile) {
        fmt::print(logFile.get(), "{}: {}\n", LevelName(level), text);
        // Flushed per line so that what was logged has left the buffer if the process dies.
        std::fflush(logFile.get());
    }
}

void Log::SetFile(const std::string& path) {
    logFile.reset(path.empty() ? nullptr : std::fopen(path.c_str(), "a"));
}

void Log::SetConsoleLevel(LogLevel level) {
    consoleLevel = level;
}

LogLevel Log::ConsoleLevel() {
    return consoleLevel;
}

bool Log::ParseLevel(std::string_view name, LogLevel& level) {
    for (LogLevel l : {LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error}) {
        if (name != LevelName(l)) continue;
        level = l;
        return true;
    }
    return false;
}

LogCapture::LogCapture(bool quiet) : quiet_(quiet), previous_(activeCapture) {
    activeCapture = this;
}

LogCapture::~LogCapture() {
    // Captures nest; each removes itself.
    LogCapture** link = &activeCapture;
    // `link` is the pointer that refers to this capture, so one below the top comes out too: with
    // C, B, A chained, destroying B makes C point to A.
    while (*link && *link != this)
        link = &(*link)->previous_;
    if (*link) *link = previous_;
}

bool LogCapture::Contains(std::string_view text) const {
    return Count(text) > 0;
}

int LogCapture::Count(std::string_view text) const {
    int n = 0;
    // Counts lines, not occurrences: a line holding the text twice adds one.
    for (const auto& l : lines_)
        if (l.text.find(text) != std::string::npos) ++n;
    return n;
}

}  // namespace platform
