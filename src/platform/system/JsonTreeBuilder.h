#pragma once
// Builds a JsonValue from the parser's events, for Json::Parse. Two things the library's own
// builder does not do:
// - time linear in the text: the ordered object type searches its keys one by one, so a large
//   object would cost the square of its key count; here an object past a few keys gets an
//   index of its keys while it is being read;
// - a bound on nesting: deeper input is refused, so no later copy, comparison or write of the
//   value (all recursive) can run out of stack.
// A key seen twice keeps its first place and its last value, as the library does.

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/system/Json.h"

namespace platform {

class JsonTreeBuilder {
public:
    using Integer = JsonValue::number_integer_t;
    using Unsigned = JsonValue::number_unsigned_t;
    using Float = JsonValue::number_float_t;

    JsonTreeBuilder(JsonValue& root, int maxDepth) : root_(root), maxDepth_(maxDepth) {}

    // Why the text was refused: the parser's message, or empty when the nesting was too deep.
    const std::string& parseError() const { return parseError_; }
    bool tooDeep() const { return tooDeep_; }

    // The parser's events (nlohmann's SAX interface).
    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(Integer value) { return Add(value); }
    bool number_unsigned(Unsigned value) { return Add(value); }
    bool number_float(Float value, const std::string&) { return Add(value); }
    bool string(std::string& value) { return Add(std::move(value)); }
    bool binary(JsonValue::binary_t& value) { return Add(std::move(value)); }
    bool start_object(std::size_t) { return Open(JsonValue::value_t::object); }
    bool key(std::string& name);
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(JsonValue::value_t::array); }
    bool end_array() { return Close(); }
    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& error) {
        parseError_ = error.what();
        return false;
    }

private:
    struct OpenValue {
        JsonValue* value;
        // Positions of the keys of a large object; empty while a scan is as quick.
        std::unordered_map<std::string, std::size_t> keys;
    };

    template <class V>
    bool Add(V&& v) {
        Place(JsonValue(std::forward<V>(v)));
        return true;
    }
    JsonValue* Place(JsonValue&& value);
    bool Open(JsonValue::value_t type);
    bool Close();

    JsonValue& root_;
    const int maxDepth_;
    std::vector<OpenValue> open_;
    JsonValue* nextMember_ = nullptr;  // where the value after a key goes
    std::string parseError_;
    bool tooDeep_ = false;
};

}  // namespace platform
