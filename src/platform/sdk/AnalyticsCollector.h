#pragma once
// Posts analytics lines in batches to a collector URL (the "analytics.collectorUrl" setting;
// none set, nothing is posted). A batch is a JSON array of the lines, sent once it holds
// BATCH_SIZE lines or its first line is FLUSH_SECONDS old, whichever comes first. A failed
// post is logged (never with the URL) and its batch dropped: the lines stay in the local file.

#include <string>

#include "platform/system/Json.h"

namespace platform {

class AnalyticsCollector {
public:
    static constexpr size_t BATCH_SIZE = 20;
    static constexpr double FLUSH_SECONDS = 10;

    // `url` empty: lines are ignored.
    explicit AnalyticsCollector(std::string url) : url_(std::move(url)) {}

    void Add(const JsonValue& line);
    // Sends the batch when it is due; called once a frame, cheap when there is nothing to do.
    void Poll();
    // Sends what is waiting now.
    void Flush();
    size_t Waiting() const { return batch_.size(); }

private:
    std::string url_;
    JsonValue batch_ = JsonValue::array();
    double firstLineAt_ = 0;
};

}  // namespace platform
