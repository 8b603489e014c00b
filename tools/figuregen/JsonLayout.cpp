/*
 * Turns a JSON tree into text whose line breaks stop at a limited depth. The top level is walked
 * apart from the rest because its keys pick the depths. Below it a recursive helper spends one
 * level per nesting and leaves the remainder to the JSON writer.
 */
#include "JsonLayout.h"

namespace figuregen {

using platform::Json;
using platform::JsonValue;

namespace {

// `indent` is the column of the line the value begins on, not of its children, so the closing
// bracket lines up with the key.
void WriteValue(const JsonValue& value, int depth, int indent, std::string& out) {
    bool container = value.is_object() || value.is_array();
    if (!container || depth <= 0 || value.empty()) {
        out += Json::Write(value);
        return;
    }
    std::string pad(indent + 2, ' ');
    out += value.is_object() ? "{\n" : "[\n";
    size_t i = 0;
    for (auto it = value.begin(); it != value.end(); ++it, ++i) {
        out += pad;
        if (value.is_object()) out += Json::Write(JsonValue(it.key())) + ": ";
        WriteValue(*it, depth - 1, indent + 2, out);
        out += i + 1 < value.size() ? ",\n" : "\n";
    }
    out += std::string(indent, ' ') + (value.is_object() ? "}" : "]");
}

}  // namespace

std::string JsonLayout::Write(const JsonValue& root, const std::map<std::string, int>& depths,
                              int otherDepth) {
    if (!root.is_object()) return Json::Write(root) + "\n";
    std::string out = "{\n";
    size_t i = 0;
    for (auto it = root.begin(); it != root.end(); ++it, ++i) {
        auto depth = depths.find(it.key());
        out += "  " + Json::Write(JsonValue(it.key())) + ": ";
        WriteValue(*it, depth == depths.end() ? otherDepth : depth->second, 2, out);
        out += i + 1 < root.size() ? ",\n" : "\n";
    }
    out += "}\n";
    return out;
}

}  // namespace figuregen
