#pragma once
// JsonLayout: writes a generated file so people can read and diff it: containers are broken
// into lines down to a depth chosen per top-level key, and everything deeper is written on one
// line by the game's JSON helper.

#include <map>
#include <string>

#include "platform/system/Json.h"

namespace figuregen {

class JsonLayout {
public:
    // `depths`: how many levels below each top-level key are broken into lines (0: the value
    // on one line); keys not listed get `otherDepth`.
    static std::string Write(const platform::JsonValue& root,
                             const std::map<std::string, int>& depths, int otherDepth = 0);
};

}  // namespace figuregen
