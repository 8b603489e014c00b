#pragma once
// One remote-configuration value as the SDK hands it out: text underneath, read as the type
// the caller asks for. A key with no value anywhere reads as empty text, 0 or false.

#include <cstdint>
#include <string>

namespace platform {

class RemoteConfigValue {
public:
    enum class Source { Static, Default, Remote };

    RemoteConfigValue() = default;
    RemoteConfigValue(std::string text, Source source) : text_(std::move(text)), source_(source) {}

    const std::string& StringValue() const { return text_; }
    // Whole numbers; text that is not one reads as 0.
    int64_t LongValue() const;
    // "true", "1", "yes" and "on" (any case) are true; anything else false.
    bool BooleanValue() const;
    // Text that is not a number reads as 0.
    double DoubleValue() const;
    Source GetSource() const { return source_; }

private:
    std::string text_;
    Source source_ = Source::Static;
};

}  // namespace platform
