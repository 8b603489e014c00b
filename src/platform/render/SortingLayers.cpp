/*
 * Maps sorting layer names to ids and back through one fixed table, where a name's index is its
 * id.
 */
#include "platform/render/SortingLayers.h"

#include <array>
#include <set>

#include "platform/system/Log.h"

namespace platform {

namespace {
// The order must match kDefault, kTutorial and kTop in the header.
constexpr std::array<std::string_view, 3> kNames{"Default", "Tutorial", "Top"};
}

int SortingLayers::IdOf(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<int>(i);
    static std::set<std::string, std::less<>> reported;
    // Insertion succeeds only the first time a name is seen, so a repeated lookup does not flood
    // the log.
    if (reported.emplace(name).second)
        Log::Warning(
            fmt::format("[Render] Unknown sorting layer \"{}\"; drawing it in Default", name));
    return kDefault;
}

std::string SortingLayers::NameOf(int id) {
    // Out of range ids, negative ones included, read as the default layer's name.
    if (id < 0 || id >= count()) return std::string(kNames[kDefault]);
    return std::string(kNames[id]);
}

bool SortingLayers::Exists(std::string_view name) {
    for (auto n : kNames)
        if (n == name) return true;
    return false;
}

int SortingLayers::count() {
    return static_cast<int>(kNames.size());
}

}  // namespace platform
