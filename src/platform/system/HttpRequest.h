#pragma once
// One HTTP request as the game describes it: method, URL, headers, body and its time limits.

#include <string>
#include <utility>
#include <vector>

namespace platform {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;  // http:// or https:// only; anything else fails as a connection error
    HttpHeaders headers;
    std::string body;  // sent with Post as is
    // Seconds to reach the server, and for the whole transfer (connecting included).
    double connectTimeoutSeconds = 10;
    double timeoutSeconds = 30;
};

}  // namespace platform
