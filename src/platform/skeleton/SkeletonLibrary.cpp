#include "platform/skeleton/SkeletonLibrary.h"

#include "platform/system/Assets.h"
#include "platform/system/Log.h"

namespace platform {

std::shared_ptr<const SkeletonData> SkeletonLibrary::Load(std::string_view name) {
    if (auto it = loaded_.find(name); it != loaded_.end()) return it->second;
    std::string path = PathOf(name);
    std::shared_ptr<const SkeletonData> data;
    if (name.empty()) {
        Log::Error("[Skeleton] A figure without a name cannot be loaded");
    } else if (std::optional<std::string> text = Assets::ReadText(path)) {
        data = SkeletonData::Parse(*text, path);
    } else {
        Log::Error(fmt::format("[Skeleton] {}: no such file in the assets", path));
    }
    // Failures are kept too, so a broken figure is reported once, not every time it is used.
    loaded_.emplace(std::string(name), data);
    return data;
}

}  // namespace platform
