#pragma once
// The outcome of one HTTP request, handed to its callback on the main thread.

#include <string>

namespace platform {

enum class HttpResult {
    Success,              // an answer with a status below 400
    ConnectionError,      // no answer: refused, unreachable, timed out, TLS failed, bad URL
    ProtocolError,        // an answer with status 400 or more, or one that is not HTTP at all
    DataProcessingError,  // the answer came but could not be taken (too large, bad encoding)
};

const char* ToString(HttpResult result);

struct HttpResponse {
    HttpResult result = HttpResult::ConnectionError;
    long status = 0;  // the HTTP status, 0 when no status line arrived
    std::string body;
    // Empty on success; otherwise one line for people. Never holds a URL's query or user
    // name, so it may be logged as it is.
    std::string error;

    bool ok() const { return result == HttpResult::Success; }
};

}  // namespace platform
