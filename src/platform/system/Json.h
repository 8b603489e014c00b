#pragma once
// The game's one JSON helper: parsing with errors that name the file and position, one-line
// output whose bytes depend only on the value, and plain records read and written field by
// field. A record declares its fields once, in their stored order:
//
//   struct Sample {
//       int Level = 0;
//       std::string Name;
//       template <class V> void Fields(V& v) { v("Level", Level); v("Name", Name); }
//   };
//
// Field types: bool, integers, enums (as their integer), float, double, std::string, nested
// records, and std::vector / std::optional of any of these (an empty optional is null).
// Reading is tolerant: a missing field keeps its value, a field of the wrong type keeps its
// value and is logged as a warning naming it, unknown fields are ignored. Nothing throws.

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/system/JsonFwd.h"

namespace platform {

namespace json_detail {

// Stands in for a field visitor when testing whether a type is a record.
struct FieldProbe {
    template <class U>
    void operator()(std::string_view, U&) {}
};

template <class T>
concept Record = requires(T& record, FieldProbe& probe) {
    record.Fields(probe);
};

// Collects the names of a record's fields.
struct FieldNameList {
    std::vector<std::string>& names;
    template <class U>
    void operator()(std::string_view name, U&) {
        names.emplace_back(name);
    }
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// Where a value sits inside the record being read ("QuestMSave.LstQuestDay[2].Amount"); built
// into text only when there is something to report.
struct FieldPath {
    const FieldPath* parent = nullptr;
    std::string_view name;
    int index = -1;
    std::string Text() const;
};

void ReportWrongType(std::string_view source, const FieldPath& path, const char* expected,
                     const JsonValue& found);
JsonValue FloatValue(float value);

template <class T>
JsonValue ToValue(const T& value);

struct FieldWriter {
    JsonValue& object;
    template <class U>
    void operator()(std::string_view name, const U& field) {
        object[std::string(name)] = ToValue(field);
    }
};

template <class T>
JsonValue RecordToValue(const T& record) {
    JsonValue object = JsonValue::object();
    FieldWriter writer{object};
    // Fields() is written once for reading and writing; the writer only reads through it.
    const_cast<T&>(record).Fields(writer);
    return object;
}

template <class T>
JsonValue ToValue(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return JsonValue(value);
    } else if constexpr (std::is_enum_v<T>) {
        return JsonValue(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T>) {
        return JsonValue(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return FloatValue(value);
    } else if constexpr (std::is_same_v<T, double>) {
        return JsonValue(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return JsonValue(value);
    } else if constexpr (IsOptional<T>::value) {
        return value ? ToValue(*value) : JsonValue(nullptr);
    } else if constexpr (IsVector<T>::value) {
        JsonValue array = JsonValue::array();
        for (const typename T::value_type& element : value)
            array.push_back(ToValue(element));
        return array;
    } else {
        static_assert(Record<T>, "not a JSON field type: add Fields() or use a supported type");
        return RecordToValue(value);
    }
}

template <class T>
bool ReadValue(const JsonValue& json, T& out, std::string_view source, const FieldPath& path);

struct FieldReader {
    const JsonValue& object;
    std::string_view source;
    const FieldPath* parent;
    template <class U>
    void operator()(std::string_view name, U& field) {
        auto it = object.find(name);
        if (it == object.end()) return;
        ReadValue(*it, field, source, FieldPath{parent, name});
    }
};

template <class T>
void ReadRecord(const JsonValue& object, T& record, std::string_view source,
                const FieldPath* parent) {
    FieldReader reader{object, source, parent};
    record.Fields(reader);
}

// A JSON number as integer type T: integers in range, and floats with no fraction in range.
template <class T>
bool ReadInteger(const JsonValue& json, T& out) {
    using Limits = std::numeric_limits<T>;
    if (json.is_number_unsigned()) {
        auto v = json.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(Limits::max())) return false;
        out = static_cast<T>(v);
        return true;
    }
    if (json.is_number_integer()) {
        auto v = json.get<std::int64_t>();
        if constexpr (std::is_signed_v<T>) {
            if (v < static_cast<std::int64_t>(Limits::min()) ||
                v > static_cast<std::int64_t>(Limits::max()))
                return false;
        } else {
            if (v < 0 || static_cast<std::uint64_t>(v) > Limits::max()) return false;
        }
        out = static_cast<T>(v);
        return true;
    }
    if (json.is_number_float()) {
        double d = json.get<double>();
        double top = std::ldexp(1.0, Limits::digits);
        double bottom = std::is_signed_v<T> ? -top : 0.0;
        if (!(d >= bottom && d < top) || d != std::trunc(d)) return false;
        out = static_cast<T>(d);
        return true;
    }
    return false;
}

template <class T>
bool ReadValue(const JsonValue& json, T& out, std::string_view source, const FieldPath& path) {
    auto wrong = [&](const char* expected) {
        ReportWrongType(source, path, expected, json);
        return false;
    };
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) return wrong("a boolean");
        out = json.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        if (!ReadInteger(json, raw)) return wrong("an integer");
        out = static_cast<T>(raw);
    } else if constexpr (std::is_integral_v<T>) {
        if (!ReadInteger(json, out)) return wrong("an integer");
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) return wrong("a number");
        double d = json.get<double>();
        if (std::abs(d) > static_cast<double>(std::numeric_limits<T>::max()))
            return wrong("a number in range");
        out = static_cast<T>(d);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) return wrong("a string");
        out = json.get_ref<const std::string&>();
    } else if constexpr (IsOptional<T>::value) {
        if (json.is_null()) {
            out.reset();
            return true;
        }
        typename T::value_type inner = out ? *out : typename T::value_type{};
        if (!ReadValue(json, inner, source, path)) return false;
        out = std::move(inner);
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) return wrong("an array");
        T elements;
        elements.reserve(json.size());
        int index = 0;
        for (const JsonValue& item : json) {
            typename T::value_type element{};
            // A bad element is reported and left out; the rest of the list still loads.
            if (ReadValue(item, element, source, FieldPath{&path, {}, index}))
                elements.push_back(std::move(element));
            ++index;
        }
        out = std::move(elements);
    } else {
        static_assert(Record<T>, "not a JSON field type: add Fields() or use a supported type");
        if (!json.is_object()) return wrong("an object");
        ReadRecord(json, out, source, &path);
    }
    return true;
}

}  // namespace json_detail

class Json {
public:
    // Arrays and objects nest at most this deep in parsed text; real files need a handful.
    static constexpr int MAX_DEPTH = 128;

    // Parses `text`, in time linear in its length. On failure returns nullopt with "<source>:
    // parse error at line L, column C: <reason>" (or "<source>: nested deeper than 128 levels;
    // refused") put in `error`, or logged as an error when no `error` is given.
    static std::optional<JsonValue> Parse(std::string_view text, std::string_view source,
                                          std::string* error = nullptr);

    // One line without spaces, keys in their order; the same value always gives the same bytes.
    // Invalid UTF-8 inside strings is written as U+FFFD rather than failing.
    static std::string Write(const JsonValue& value);
    // Indented by two spaces, for files people read.
    static std::string WritePretty(const JsonValue& value);

    // A float as the shortest decimal that reads back as the same float (0.1f is 0.1).
    // NaN and infinities have no JSON form and become null.
    static JsonValue FromFloat(float value) { return json_detail::FloatValue(value); }

    template <json_detail::Record T>
    static JsonValue ToJson(const T& record) {
        return json_detail::RecordToValue(record);
    }
    template <json_detail::Record T>
    static std::string Write(const T& record) {
        return Write(ToJson(record));
    }

    // Fills `record` from `value`. Returns false, leaving the record unchanged, when `value` is
    // not an object; field problems are logged as warnings naming `source` and the field.
    template <json_detail::Record T>
    static bool FromJson(const JsonValue& value, T& record, std::string_view source = {}) {
        if (!value.is_object()) {
            json_detail::ReportWrongType(source, json_detail::FieldPath{}, "an object", value);
            return false;
        }
        json_detail::ReadRecord(value, record, source, nullptr);
        return true;
    }
    // The names a record reads, in their order: what to keep of a large object read for it.
    template <json_detail::Record T>
    static std::vector<std::string> FieldNames() {
        std::vector<std::string> names;
        json_detail::FieldNameList list{names};
        T record{};
        record.Fields(list);
        return names;
    }
    // Parse and FromJson in one step.
    template <json_detail::Record T>
    static bool Read(std::string_view text, T& record, std::string_view source,
                     std::string* error = nullptr) {
        auto value = Parse(text, source, error);
        return value && FromJson(*value, record, source);
    }
};

}  // namespace platform
