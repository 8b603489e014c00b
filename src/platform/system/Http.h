#pragma once
// The HTTP client: GET and POST on libcurl's multi interface. Nothing here blocks: requests
// start when sent and move on only inside Poll(), which the owner calls once a frame on the
// main thread (the engine's HttpService does). Every callback runs from Poll(), never from
// Send(), so a caller may send, cancel or send again from inside a callback.
//
// HTTPS is verified against the system's certificates (libcurl's defaults, never relaxed).
// Only http and https are spoken, on redirects too. Error texts carry no query string.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/system/HttpRequest.h"
#include "platform/system/HttpResponse.h"

namespace platform {

class Http {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    using RequestId = uint64_t;
    // Answers past this size are cut off and reported as a data-processing error.
    static constexpr size_t MAX_RESPONSE_BYTES = 8u << 20;

    Http();
    ~Http();  // drops what is in flight; those callbacks never run
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    // Starts the request; `done` (may be empty) runs once from a later Poll(). Never 0.
    RequestId Send(HttpRequest request, Callback done);
    RequestId Get(std::string url, Callback done, HttpHeaders headers = {});
    RequestId Post(std::string url, std::string body, HttpHeaders headers, Callback done);
    // Stops a request; its callback never runs. False when it was not in flight.
    bool Cancel(RequestId id);

    // Moves every transfer on as far as it can without waiting, then delivers what finished.
    void Poll();
    // Requests sent whose callbacks have not run yet.
    size_t PendingCount() const;

private:
    struct Transfer;
    void Finish(Transfer& transfer, int curlCode);
    void Deliver(std::vector<std::unique_ptr<Transfer>>& finished);

    void* multi_ = nullptr;  // CURLM*, kept out of this header
    RequestId nextId_ = 1;
    std::vector<std::unique_ptr<Transfer>> running_;
    // Refused before they started (no handle, bad options); answered on the next Poll.
    std::vector<std::unique_ptr<Transfer>> refused_;
    std::vector<std::unique_ptr<Transfer>>* delivering_ = nullptr;  // the batch being told
};

}  // namespace platform
