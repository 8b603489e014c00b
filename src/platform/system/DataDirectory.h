#pragma once
// The persistent data directory: where saves, preferences and the device id live. By default
// the platform's per-user folder for the game; `--data-dir` and tests point it elsewhere.

#include <string>
#include <string_view>

namespace platform {

class DataDirectory {
public:
    // Uses `path` from now on, creating it when missing; an empty path returns to the default.
    static void SetOverride(const std::string& path);
    // The path given to SetOverride, or empty when the default is in use.
    static const std::string& Override();
    // The directory, without a trailing separator. Resolved (and created) on first use.
    static const std::string& Path();
    // `relative` joined to the directory, e.g. PathOf("SaveData/GameData.dat").
    // For file names chosen by code; outside input never belongs here.
    static std::string PathOf(std::string_view relative);
    // Changes whenever the directory does, so holders of cached files can notice.
    static int Generation();
};

}  // namespace platform
