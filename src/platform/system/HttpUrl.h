#pragma once
// URL helpers for logging: keys travel in query strings (and sometimes as user info), so any
// URL that reaches a log line or an error text goes through here first.

#include <string>
#include <string_view>

namespace platform {

class HttpUrl {
public:
    // The URL without user info, query and fragment: "https://h/p?apikey=k" -> "https://h/p".
    static std::string Redacted(std::string_view url);
    // `text` with every URL in it (anything with "://") redacted as above.
    static std::string RedactAll(std::string_view text);
};

}  // namespace platform
