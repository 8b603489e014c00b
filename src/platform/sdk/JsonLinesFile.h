#pragma once
// Appends JSON objects, one a line, to a file in the data directory: the record the local
// stand-ins keep of what the game told them. A failed write is logged once per file and
// otherwise ignored, so bookkeeping never disturbs play.

#include <string>
#include <string_view>

#include "platform/system/Json.h"

namespace platform {

class JsonLinesFile {
public:
    explicit JsonLinesFile(std::string fileName) : fileName_(std::move(fileName)) {}
    // The line, with "time" (the wall clock, "yyyy-MM-ddTHH:mm:ss") put first.
    bool Append(const JsonValue& line);
    std::string Path() const;

private:
    std::string fileName_;
    bool failureLogged_ = false;
};

}  // namespace platform
