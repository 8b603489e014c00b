#pragma once
// The text form analytics values are sent in: numbers in plain decimal, booleans "True" /
// "False", text as it is (a null text is empty).

#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

class AnalyticsValue {
public:
    AnalyticsValue() = delete;

    static std::string Text(const char* value) {
        return value ? std::string(value) : std::string();
    }
    static std::string Text(std::string_view value) { return std::string(value); }
    static std::string Text(const std::string& value) { return value; }

    template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T>
    static std::string Text(T value) {
        if constexpr (std::is_same_v<T, bool>)
            return value ? "True" : "False";
        else if constexpr (std::is_enum_v<T>)
            return fmt::format("{}", static_cast<std::underlying_type_t<T>>(value));
        else
            return fmt::format("{}", value);
    }
};
