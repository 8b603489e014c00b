/*
 * Parses a text at once or on another thread, depending on its size. Start moves the text, source
 * and names into a closure that runs the static Parse, so the work owns all it reads and needs
 * nothing kept alive by the caller.
 */
#include "platform/system/JsonParseTask.h"

#include <utility>

namespace platform {

namespace {
BackgroundTask<JsonParseTask::Result> Start(std::string text, std::string source,
                                            std::vector<std::string> keep) {
    const bool large = text.size() > JsonParseTask::BACKGROUND_BYTES;  // before `text` moves
    return BackgroundTask<JsonParseTask::Result>(
        [text = std::move(text), source = std::move(source), keep = std::move(keep)] {
            return JsonParseTask::Parse(text, source, keep);
        },
        large);
}
}  // namespace

JsonParseTask::JsonParseTask(std::string text, std::string source, std::vector<std::string> keep)
    : task_(Start(std::move(text), std::move(source), std::move(keep))) {}

JsonParseTask::Result JsonParseTask::Parse(const std::string& text, const std::string& source,
                                           const std::vector<std::string>& keep) {
    Result result;
    // Given an error string, Json::Parse does not log, so a failure on another thread travels only
    // in the result.
    result.value = Json::Parse(text, source, &result.error);
    if (!result.value || keep.empty() || !result.value->is_object()) return result;
    JsonValue kept = JsonValue::object();
    // Members come out in the order of `keep`, not of the text, and a name the object lacks is
    // skipped.
    for (const std::string& name : keep)
        if (auto it = result.value->find(name); it != result.value->end())
            kept[name] = std::move(*it);
    result.value = std::move(kept);
    return result;
}

JsonParseTask::Result JsonParseTask::Take() {
    if (std::optional<Result> result = task_.Take()) return std::move(*result);
    return {std::nullopt, "the answer could not be read"};
}

}  // namespace platform
