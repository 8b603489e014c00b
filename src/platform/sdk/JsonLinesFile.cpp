/*
 * Writes one JSON object as a time-stamped line at the end of a file in the data directory. The
 * file is opened and closed on each call, so no handle is held between lines.
 */
#include "platform/sdk/JsonLinesFile.h"

#include <cstdio>

#include <fmt/format.h>

#include "platform/system/DataDirectory.h"
#include "platform/system/Log.h"
#include "platform/time/Clock.h"

namespace platform {

std::string JsonLinesFile::Path() const {
    return DataDirectory::PathOf(fileName_);
}

bool JsonLinesFile::Append(const JsonValue& line) {
    JsonValue stamped = JsonValue::object();
    stamped["time"] = Clock::Now().ToIsoString();
    for (auto it = line.begin(); it != line.end(); ++it)
        stamped[it.key()] = *it;
    std::string text = Json::Write(stamped) + "\n";

    std::string path = Path();
    std::FILE* file = std::fopen(path.c_str(), "ab");
    bool written = file && std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // Buffered bytes may be written out only at the close, so a failed close counts as a failed
    // write too.
    if (file && std::fclose(file) != 0) written = false;
    if (!written && !failureLogged_) {
        failureLogged_ = true;
        Log::Warning(fmt::format("[Sdk] Cannot append to {}; its lines are dropped", path));
    }
    return written;
}

}  // namespace platform
