/*
 * Converts the stored text afresh on each read, ignoring white space around it. Numbers must use
 * up the whole text, and LongValue turns to DoubleValue when the text is not a plain integer.
 */
#include "platform/sdk/RemoteConfigValue.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace platform {

namespace {
std::string Trimmed(const std::string& text) {
    size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}
}  // namespace

int64_t RemoteConfigValue::LongValue() const {
    std::string text = Trimmed(text_);
    int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc() && end == text.data() + text.size()) return value;
    // "30.0" is a whole number written as a double.
    double number = DoubleValue();
    // "1e3" gives 1000 and "2.5" gives 0. The limit lies just under 2^63, about 9.223e18, so the
    // cast cannot overflow.
    if (number == std::trunc(number) && std::abs(number) < 9.2e18)
        return static_cast<int64_t>(number);
    return 0;
}

bool RemoteConfigValue::BooleanValue() const {
    std::string text = Trimmed(text_);
    // tolower is undefined for negative values, hence the unsigned char parameter.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text == "true" || text == "1" || text == "yes" || text == "on";
}

double RemoteConfigValue::DoubleValue() const {
    std::string text = Trimmed(text_);
    if (text.empty()) return 0;
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    // "12abc" stops short of the end and reads as 0, as do "inf", "nan" and numbers too large for
    // a double.
    if (end != text.c_str() + text.size() || !std::isfinite(value)) return 0;
    return value;
}

}  // namespace platform
