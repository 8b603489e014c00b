#pragma once
// SkeletonLibrary: the figures loaded by name from "skeletons/<name>.json" in the assets, each
// read once per engine and shared. A missing or broken file is logged once (naming the file
// and the place in it) and gives null.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Engine.h"
#include "platform/skeleton/SkeletonData.h"

namespace platform {

class SkeletonLibrary : public Service {
public:
    explicit SkeletonLibrary(Engine&) {}

    // Of the running engine.
    static SkeletonLibrary& Get() { return Engine::Current().GetService<SkeletonLibrary>(); }

    std::shared_ptr<const SkeletonData> Load(std::string_view name);
    // Forgets every figure read so far (the next Load reads the file again).
    void Clear() { loaded_.clear(); }

    static std::string PathOf(std::string_view name) {
        return "skeletons/" + std::string(name) + ".json";
    }

private:
    std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> loaded_;
};

}  // namespace platform
