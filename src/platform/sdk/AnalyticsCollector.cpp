/*
 * Gathers lines in memory and hands them to the shared HTTP client as one JSON post. Add flushes
 * on count and Poll on age, so an old batch goes out only while Poll keeps being called. With no
 * URL the batch stays empty, which leaves Poll and Flush nothing to do.
 */
#include "platform/sdk/AnalyticsCollector.h"

#include "platform/sdk/HttpService.h"
#include "platform/system/Log.h"
#include "platform/system/OfflineNotice.h"
#include "platform/time/Time.h"

namespace platform {

void AnalyticsCollector::Add(const JsonValue& line) {
    if (url_.empty()) return;
    if (batch_.empty()) firstLineAt_ = Time::realtimeAsDouble();
    batch_.push_back(line);
    if (batch_.size() >= BATCH_SIZE) Flush();
}

void AnalyticsCollector::Poll() {
    if (batch_.empty()) return;
    if (Time::realtimeAsDouble() - firstLineAt_ >= FLUSH_SECONDS) Flush();
}

void AnalyticsCollector::Flush() {
    if (batch_.empty()) return;
    HttpRequest request;
    request.method = HttpRequest::Method::Post;
    request.url = url_;
    request.headers = {{"Content-Type", "application/json"}};
    request.body = Json::Write(batch_);
    // Emptied before the answer is known, so later lines start a new batch.
    batch_ = JsonValue::array();
    HttpService::Client().Send(std::move(request), [](const HttpResponse& response) {
        if (response.ok() || OfflineNotice::Unreachable("analytics collector", response)) return;
        // The error text never carries the URL's query.
        Log::Warning(fmt::format("[LocalAnalytics] Collector post failed: {}", response.error));
    });
}

}  // namespace platform
