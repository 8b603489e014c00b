#pragma once
// Keys, ad unit ids and endpoints: the game's settings, read by dotted path
// (Settings::Get("ads.sdkKey")). Three JSON files are laid over each other, later ones winning
// key by key: the shipped "config/settings.json" in the assets, "settings.json" in the data
// directory, and the file given with --config. A broken file is logged and skipped.
// Values are never logged (some are secrets); only key and file names are. Main thread only.

#include <string>
#include <string_view>

namespace platform {

class Settings {
public:
    static constexpr std::string_view SHIPPED_FILE = "config/settings.json";  // under the assets
    static constexpr std::string_view OVERRIDE_FILE = "settings.json";  // in the data directory

    // The --config file; empty for none. Read on the next Get.
    static void SetConfigFile(const std::string& path);
    static const std::string& ConfigFile();

    // The text at `key`; `fallback` when it is missing or not text (the latter is logged).
    static std::string Get(std::string_view key, std::string_view fallback = {});
    static double GetNumber(std::string_view key, double fallback);
    static bool GetBool(std::string_view key, bool fallback);
    static bool Has(std::string_view key);

    // Reads the files again on the next Get. Changing the data directory, the assets folder or
    // the config file does this by itself.
    static void Reload();
};

}  // namespace platform
