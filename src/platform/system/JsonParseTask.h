#pragma once
// Parses JSON text that may be large (an HTTP answer of up to megabytes) without holding up a
// frame: a small text is parsed at once, a larger one on a thread of its own. Poll Ready() once
// a frame, then Take() the value:
//
//   JsonParseTask parse(response.body, "geolocation answer", Json::FieldNames<Country>());
//   if (!parse.Ready()) co_await WaitUntil{[&parse] { return parse.Ready(); }};
//   JsonParseTask::Result result = parse.Take();

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/BackgroundTask.h"
#include "platform/system/Json.h"

namespace platform {

class JsonParseTask {
public:
    // Texts up to this size are parsed at once: well under a millisecond.
    static constexpr size_t BACKGROUND_BYTES = 64u << 10;

    struct Result {
        std::optional<JsonValue> value;  // nothing when the text is not JSON
        std::string error;               // why, as Json::Parse says it
    };

    // With `keep`, an object comes back with only those members: the rest of a large answer is
    // dropped off the main thread too.
    JsonParseTask(std::string text, std::string source, std::vector<std::string> keep = {});

    bool Ready() const { return task_.Ready(); }
    // The result once ready; an empty result (with its reason) before that.
    Result Take();

    // What the task does, on whichever thread: parse, then keep only `keep` of an object.
    static Result Parse(const std::string& text, const std::string& source,
                        const std::vector<std::string>& keep);

private:
    BackgroundTask<Result> task_;
};

}  // namespace platform
