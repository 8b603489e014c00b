/*
 * Runs HTTP requests side by side on one libcurl multi handle, without starting threads of its
 * own. Send sets up a Transfer and puts it in running_, or in refused_ when it cannot start;
 * either way the callback waits for a Poll. Poll lets libcurl move data, collects the transfers
 * that ended, turns each outcome into a response and then runs the callbacks. The owner has to
 * keep calling Poll for requests to advance. Callbacks may themselves send or cancel requests.
 */
#include "platform/system/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <exception>
#include <mutex>
#include <string_view>

#include <fmt/format.h>

#include "platform/system/Device.h"
#include "platform/system/HttpUrl.h"
#include "platform/system/Log.h"

namespace platform {

const char* ToString(HttpResult result) {
    switch (result) {
        case HttpResult::Success:
            return "Success";
        case HttpResult::ConnectionError:
            return "ConnectionError";
        case HttpResult::ProtocolError:
            return "ProtocolError";
        case HttpResult::DataProcessingError:
            return "DataProcessingError";
    }
    // Reached by a value with no case above, such as a cast integer.
    return "Unknown";
}

// Holds what libcurl points at while a request runs: this object, its error buffer and its body.
// It therefore lives behind a unique_ptr, stays at one address, and must leave the multi handle
// before it is destroyed.
struct Http::Transfer {
    RequestId id = 0;
    HttpRequest request;
    Callback done;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    char errorText[CURL_ERROR_SIZE] = {};
    std::string statusLine;  // the last "HTTP/..." line: redirects send several
    // Tells a body stopped by the size limit from other write failures, as libcurl reports both
    // with the same code.
    bool tooLarge = false;
    HttpResponse response;

    ~Transfer() {
        // The easy handle goes first because it still refers to the header list.
        if (easy) curl_easy_cleanup(easy);
        if (headerList) curl_slist_free_all(headerList);
    }

    static size_t WriteBody(char* data, size_t size, size_t count, void* user) {
        auto* self = static_cast<Transfer*>(user);
        size_t bytes = size * count;
        // Tested before appending, so the stored body never passes the limit. libcurl delivers
        // decoded data, so a compressed answer counts at its unpacked size.
        if (self->response.body.size() + bytes > MAX_RESPONSE_BYTES) {
            self->tooLarge = true;
            return 0;  // anything but `bytes` stops the transfer
        }
        self->response.body.append(data, bytes);
        return bytes;
    }

    // libcurl calls this for each header line, and the data has no terminating zero, hence the
    // view with a length.
    static size_t ReadHeader(char* data, size_t size, size_t count, void* user) {
        auto* self = static_cast<Transfer*>(user);
        size_t bytes = size * count;
        std::string_view line(data, bytes);
        if (line.starts_with("HTTP/")) {
            while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
                line.remove_suffix(1);
            self->statusLine.assign(line);
        }
        // A smaller number would abort the transfer, so lines of no interest are reported as taken
        // too.
        return bytes;
    }

    // False when libcurl refused an option; `response.error` then says which.
    bool Configure();
};

namespace {
// The negated comparison also catches NaN, which `seconds <= 0` would let through to the cast.
long Milliseconds(double seconds) {
    // 0 leaves libcurl's own limit in place.
    if (!(seconds > 0)) return 0;
    // Rounds to the nearest millisecond: 0.25 gives 250. A tiny limit such as 0.0002 would round
    // to 0, which libcurl does not read as a short limit, so it is raised to 1.
    return std::max(1L, static_cast<long>(seconds * 1000.0 + 0.5));
}

// Bytes arrived but could not be decoded or taken in.
bool IsDataProblem(CURLcode code) {
    return code == CURLE_BAD_CONTENT_ENCODING || code == CURLE_WRITE_ERROR ||
           code == CURLE_FILESIZE_EXCEEDED;
}

// The server answered, but not with HTTP we can read.
bool IsProtocolProblem(CURLcode code) {
    return code == CURLE_WEIRD_SERVER_REPLY || code == CURLE_HTTP2 || code == CURLE_HTTP2_STREAM ||
           code == CURLE_HTTP3 || code == CURLE_TOO_MANY_REDIRECTS || code == CURLE_RANGE_ERROR ||
           code == CURLE_GOT_NOTHING;
}
bool IsHttpUrl(std::string_view url) {
    // Lowers only the URL's characters, so the schemes passed in must be lower case.
    auto startsWith = [url](std::string_view scheme) {
        if (url.size() < scheme.size()) return false;
        for (size_t i = 0; i < scheme.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
        return true;
    };
    return startsWith("http://") || startsWith("https://");
}
}  // namespace

// Called once per transfer, by Send. When it fails, the handle and header list may already exist;
// the destructor frees them.
bool Http::Transfer::Configure() {
    easy = curl_easy_init();
    if (!easy) {
        response.error = "the HTTP client could not make a transfer";
        return false;
    }
    static const std::string userAgent = fmt::format("Towerkin/{}", Device::Version());
    // curl_slist_append copies the text, so the temporary string may go at once.
    for (const auto& [name, value] : request.headers)
        headerList = curl_slist_append(headerList, fmt::format("{}: {}", name, value).c_str());
    // libcurl would wait for "100 Continue" before sending a larger body.
    headerList = curl_slist_append(headerList, "Expect:");

    CURLcode code = CURLE_OK;
    // After the first refusal later options are skipped, so `code` keeps the first error.
    // curl_easy_setopt is variadic and converts nothing, so each value must already have the type
    // its option expects: 1L rather than 1, and curl_off_t for the body size.
    auto set = [&](CURLoption option, auto value) {
        if (code == CURLE_OK) code = curl_easy_setopt(easy, option, value);
    };
    set(CURLOPT_PRIVATE, static_cast<void*>(this));
    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_ERRORBUFFER, errorText);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, 5L);
    set(CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(request.connectTimeoutSeconds));
    set(CURLOPT_TIMEOUT_MS, Milliseconds(request.timeoutSeconds));
    set(CURLOPT_ACCEPT_ENCODING, "");  // every encoding libcurl can decode
    set(CURLOPT_USERAGENT, userAgent.c_str());
    set(CURLOPT_HTTPHEADER, headerList);
    set(CURLOPT_WRITEFUNCTION, &Transfer::WriteBody);
    set(CURLOPT_WRITEDATA, static_cast<void*>(this));
    set(CURLOPT_HEADERFUNCTION, &Transfer::ReadHeader);
    set(CURLOPT_HEADERDATA, static_cast<void*>(this));
    // With its size given explicitly, a body containing zero bytes is sent whole instead of being
    // measured as a C string.
    if (request.method == HttpRequest::Method::Post) {
        set(CURLOPT_POST, 1L);
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        set(CURLOPT_POSTFIELDS, request.body.c_str());  // the transfer owns the body
    }
    if (code != CURLE_OK) {
        response.error = curl_easy_strerror(code);
        return false;
    }
    return true;
}

Http::Http() {
    // libcurl's global setup runs once per process, whichever Http is built first, even if two are
    // built at once on different threads.
    static std::once_flag globalInit;
    std::call_once(globalInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
    if (!multi_) Log::Error("[Http] libcurl could not start; every request will fail");
}

// The order matters: handles leave the multi, the transfers free them, then the multi goes.
// Callbacks still waiting are dropped without a call. With no multi_ nothing ever entered
// running_, so the loop has nothing to remove.
Http::~Http() {
    for (auto& transfer : running_)
        curl_multi_remove_handle(multi_, transfer->easy);
    running_.clear();
    if (multi_) curl_multi_cleanup(multi_);
}

// Never runs `done` itself, even when the start fails, so the caller has the id before the answer
// comes.
Http::RequestId Http::Send(HttpRequest request, Callback done) {
    auto transfer = std::make_unique<Transfer>();
    transfer->id = nextId_++;
    transfer->request = std::move(request);
    transfer->done = std::move(done);
    RequestId id = transfer->id;
    // Stops at the first failure: nothing is configured without a multi handle, and a handle is
    // added only once its options were accepted.
    bool started = multi_ && transfer->Configure() &&
                   curl_multi_add_handle(multi_, transfer->easy) == CURLM_OK;
    if (!started) {
        transfer->response.result = HttpResult::ConnectionError;
        // Keeps the reason Configure gave, if any.
        if (transfer->response.error.empty())
            transfer->response.error = "the request could not be started";
        refused_.push_back(std::move(transfer));
        return id;
    }
    running_.push_back(std::move(transfer));
    return id;
}

// Leaves the method at its default; Configure sets up only Post specially, and libcurl's own
// default is GET.
Http::RequestId Http::Get(std::string url, Callback done, HttpHeaders headers) {
    HttpRequest request;
    request.url = std::move(url);
    request.headers = std::move(headers);
    return Send(std::move(request), std::move(done));
}

Http::RequestId Http::Post(std::string url, std::string body, HttpHeaders headers, Callback done) {
    HttpRequest request;
    request.method = HttpRequest::Method::Post;
    request.url = std::move(url);
    request.body = std::move(body);
    request.headers = std::move(headers);
    return Send(std::move(request), std::move(done));
}

// Drops the callback without running it. False covers an unknown id, a request already told, and a
// callback that cancels its own request.
bool Http::Cancel(RequestId id) {
    auto matches = [id](const std::unique_ptr<Transfer>& t) { return t->id == id; };
    if (auto it = std::find_if(running_.begin(), running_.end(), matches); it != running_.end()) {
        // Must come before the erase, which destroys the easy handle.
        curl_multi_remove_handle(multi_, (*it)->easy);
        running_.erase(it);
        return true;
    }
    if (auto it = std::find_if(refused_.begin(), refused_.end(), matches); it != refused_.end()) {
        refused_.erase(it);
        return true;
    }
    // Finished in this Poll but not yet told: a callback before it cancels it.
    if (delivering_) {
        // Only the callback is cleared here: erasing the element would upset Deliver, which is
        // walking this vector.
        auto it = std::find_if(delivering_->begin(), delivering_->end(), matches);
        if (it != delivering_->end() && (*it)->done) {
            (*it)->done = nullptr;
            return true;
        }
    }
    return false;
}

// Requests whose callbacks are being delivered no longer count, so a callback does not see its
// own.
size_t Http::PendingCount() const {
    return running_.size() + refused_.size();
}

void Http::Poll() {
    // Taken before any callback runs, so a request refused during delivery waits for the next
    // Poll. The clear gives the moved-from vector a known state.
    std::vector<std::unique_ptr<Transfer>> finished = std::move(refused_);
    refused_.clear();
    if (!running_.empty()) {
        int stillRunning = 0;
        // Does what is possible now without waiting for the network.
        curl_multi_perform(multi_, &stillRunning);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            // The message dies with the handle's removal: take what it says first.
            CURL* easy = message->easy_handle;
            CURLcode code = message->data.result;
            auto it = std::find_if(
                running_.begin(), running_.end(),
                [easy](const std::unique_ptr<Transfer>& t) { return t->easy == easy; });
            curl_multi_remove_handle(multi_, easy);
            if (it == running_.end()) continue;
            // Removal from the multi did not free the handle, so Finish can still query it.
            Finish(**it, code);
            finished.push_back(std::move(*it));
            running_.erase(it);
        }
    }
    // Callbacks wait until the loop is over, because a Send or Cancel inside one changes running_.
    if (!finished.empty()) Deliver(finished);
}

void Http::Finish(Transfer& transfer, int curlCode) {
    HttpResponse& response = transfer.response;
    auto code = static_cast<CURLcode>(curlCode);
    // Read before the outcome is judged, so a transfer that broke off midway still carries its
    // status. libcurl gives 0 when no response came.
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.status);
    if (code == CURLE_OK) {
        // To libcurl a 404 is a completed transfer, so the status decides. The error is then a
        // line such as "HTTP/1.1 404 Not Found", and the body is kept.
        if (response.status >= 400) {
            response.result = HttpResult::ProtocolError;
            response.error = transfer.statusLine.empty()
                                 ? fmt::format("HTTP status {}", response.status)
                                 : transfer.statusLine;
        } else {
            response.result = HttpResult::Success;
        }
        return;
    }
    // Comes before the general sorting so that the error names the limit instead of a plain write
    // failure.
    if (transfer.tooLarge) {
        response.result = HttpResult::DataProcessingError;
        response.error = fmt::format("the answer is larger than {} bytes", MAX_RESPONSE_BYTES);
        return;
    }
    // An http(s) URL that ends in "unsupported protocol" met an answer that is not HTTP
    // (libcurl reads such bytes as HTTP/0.9 and refuses them) or a redirect elsewhere.
    bool answeredBadly = IsProtocolProblem(code) ||
                         (code == CURLE_UNSUPPORTED_PROTOCOL && IsHttpUrl(transfer.request.url));
    // What fits neither group, such as a failed name lookup or a timeout, counts as a connection
    // error.
    response.result = IsDataProblem(code) ? HttpResult::DataProcessingError
                      : answeredBadly     ? HttpResult::ProtocolError
                                          : HttpResult::ConnectionError;
    // Prefers the detailed text libcurl left in the buffer, and falls back on the general one for
    // the code when the buffer is empty.
    std::string_view text = transfer.errorText[0] ? transfer.errorText : curl_easy_strerror(code);
    response.error = HttpUrl::RedactAll(text);
}

void Http::Deliver(std::vector<std::unique_ptr<Transfer>>& finished) {
    // A callback may call Poll, which delivers a list of its own; putting the outer list back lets
    // later callbacks here cancel within it again.
    auto* outer = delivering_;
    delivering_ = &finished;
    for (auto& transfer : finished) {
        // Empty when none was given or when an earlier callback cancelled this request.
        if (!transfer->done) continue;
        // Moved out before the call, so cancelling this id from inside finds no callback and
        // returns false. A moved-from function is unspecified, hence the explicit null.
        Callback done = std::move(transfer->done);
        transfer->done = nullptr;
        // A throwing callback must not keep the others from being told, nor skip the reset of
        // delivering_, which would then point at a vector that is gone.
        try {
            done(transfer->response);
        } catch (const std::exception& e) {
            Log::Error(fmt::format("[Http] a request's callback threw: {}", e.what()));
        } catch (...) {
            Log::Error("[Http] a request's callback threw");
        }
    }
    delivering_ = outer;
}

}  // namespace platform
