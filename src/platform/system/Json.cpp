/*
 * Turns text into JSON values and back, and holds the parts of record reading that need no
 * template. Parse feeds the library's event parser into a JsonTreeBuilder that fills a local
 * value, and turns a refusal by either into one line naming the source. The header's readers call
 * ReportWrongType on a mismatch, and only then is a FieldPath chain made into text.
 */
#include "platform/system/Json.h"

#include <charconv>

#include "platform/system/JsonTreeBuilder.h"
#include "platform/system/Log.h"

namespace platform {

namespace json_detail {

// Builds the parent's text first, then adds its own part. A list element has an index and no name,
// so "List", then index 2, then "Amount" gives "List[2].Amount".
std::string FieldPath::Text() const {
    std::string parentText = parent ? parent->Text() : std::string();
    if (index >= 0) return fmt::format("{}[{}]", parentText, index);
    if (parentText.empty()) return std::string(name);
    return fmt::format("{}.{}", parentText, name);
}

void ReportWrongType(std::string_view source, const FieldPath& path, const char* expected,
                     const JsonValue& found) {
    std::string where = path.Text();
    // Only null, booleans and numbers are shown with their value; strings and containers can be
    // long, and dump() as called here throws on invalid UTF-8.
    std::string what = found.is_primitive() && !found.is_string()
                           ? fmt::format("{} {}", found.type_name(), found.dump())
                           : std::string(found.type_name());
    // A bad list element is dropped; a bad field keeps the value it had (its default).
    const char* outcome = path.index >= 0 ? "left out"
                          : where.empty() ? "nothing read"
                                          : "keeping its default";
    Log::Warning(fmt::format(
        "[Json] {}{}{} should be {}, found {}; {}", source, source.empty() ? "" : ": ",
        where.empty() ? std::string("the value") : "field " + where, expected, what, outcome));
}

JsonValue FloatValue(float value) {
    if (!std::isfinite(value)) return JsonValue(nullptr);
    // The shortest text for the float, read back as the double that prints as that same text.
    char text[32];
    // Widening 0.1f directly would give 0.10000000149011612; going through the text "0.1" gives
    // the double 0.1. to_chars writes no terminator, so `end` marks where the text stops.
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    double wide = 0;
    std::from_chars(text, end, wide);
    return JsonValue(wide);
}

}  // namespace json_detail

std::optional<JsonValue> Json::Parse(std::string_view text, std::string_view source,
                                     std::string* error) {
    JsonValue value;
    JsonTreeBuilder builder(value, MAX_DEPTH);
    bool parsed = false;
    try {
        parsed = JsonValue::sax_parse(text, &builder);
    } catch (const JsonValue::exception& e) {
        parsed = false;
        // A thrown exception is stored like a parse_error event, so the reason is read from one
        // place below.
        if (!builder.tooDeep()) builder.parse_error(0, {}, e);
    }
    if (parsed) return value;
    std::string reason;
    if (builder.tooDeep()) {
        reason = fmt::format("nested deeper than {} levels; refused", MAX_DEPTH);
    } else {
        // Drop the library's "[json.exception.parse_error.101] " prefix; keep its position text.
        std::string_view what = builder.parseError();
        if (auto close = what.find("] "); what.starts_with("[json.") && close != what.npos)
            what.remove_prefix(close + 2);
        reason = what;
    }
    std::string message = fmt::format("{}: {}", source.empty() ? "JSON" : source, reason);
    if (error)
        *error = std::move(message);
    else
        Log::Error("[Json] " + message);
    return std::nullopt;
}

std::string Json::Write(const JsonValue& value) {
    return value.dump(-1, ' ', false, JsonValue::error_handler_t::replace);
}

std::string Json::WritePretty(const JsonValue& value) {
    return value.dump(2, ' ', false, JsonValue::error_handler_t::replace);
}

}  // namespace platform
