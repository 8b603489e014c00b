#include "platform/system/DataDirectory.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

#include "platform/system/Log.h"

namespace platform {

namespace {
const char* const ORGANISATION = "korrin";
const char* const APPLICATION = "towerkin";
// Used when the platform cannot name a per-user folder (no home directory, say).
const char* const FALLBACK_DIRECTORY = "towerkin-data";

std::string overridePath;
std::string resolvedPath;
int generation = 0;

std::string WithoutTrailingSeparator(std::string path) {
    while (path.size() > 1 && (path.back() == '/' || path.back() == '\\'))
        path.pop_back();
    return path;
}

void EnsureExists(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) Log::Error(fmt::format("[DataDirectory] Cannot create {}: {}", path, ec.message()));
}

std::string Resolve() {
    if (!overridePath.empty()) {
        EnsureExists(overridePath);
        return overridePath;
    }
    // SDL_GetPrefPath needs no SDL_Init and creates the folder itself.
    if (char* pref = SDL_GetPrefPath(ORGANISATION, APPLICATION)) {
        std::string path = WithoutTrailingSeparator(pref);
        SDL_free(pref);
        return path;
    }
    Log::Error(fmt::format("[DataDirectory] No per-user folder ({}); using ./{}", SDL_GetError(),
                           FALLBACK_DIRECTORY));
    EnsureExists(FALLBACK_DIRECTORY);
    return FALLBACK_DIRECTORY;
}
}  // namespace

void DataDirectory::SetOverride(const std::string& path) {
    overridePath = path.empty() ? std::string() : WithoutTrailingSeparator(path);
    if (overridePath.empty()) {
        // The default folder is found (and made) only when someone asks for it.
        if (resolvedPath.empty()) return;
        resolvedPath.clear();
        ++generation;
        return;
    }
    // Resolving again recreates a folder removed meanwhile; only a new path counts as a change.
    std::string resolved = Resolve();
    if (resolved == resolvedPath) return;
    resolvedPath = std::move(resolved);
    ++generation;
}

const std::string& DataDirectory::Override() {
    return overridePath;
}

const std::string& DataDirectory::Path() {
    if (resolvedPath.empty()) resolvedPath = Resolve();
    return resolvedPath;
}

std::string DataDirectory::PathOf(std::string_view relative) {
    std::string path = Path();
    path += '/';
    path += relative;
    return path;
}

int DataDirectory::Generation() {
    return generation;
}

}  // namespace platform
