#pragma once
// Serves texts written by a test or a benchmark in place of asset files: a file whose full path
// ends with a given suffix ("LevelData/Level_3.json") reads that text, every other file is
// read from disk as usual. The default reader comes back when this goes.

#include <map>
#include <optional>
#include <string>

#include "platform/system/Assets.h"
#include "platform/system/AtomicFile.h"

class AssetOverrides {
public:
    AssetOverrides() {
        platform::Assets::SetReader([this](const std::string& fullPath) { return Read(fullPath); });
    }
    ~AssetOverrides() { platform::Assets::SetReader(nullptr); }
    AssetOverrides(const AssetOverrides&) = delete;
    AssetOverrides& operator=(const AssetOverrides&) = delete;

    // The file whose path ends with `pathSuffix` reads `text` from now on; finding files still
    // looks at the folder, so the file must exist on disk.
    void Set(std::string pathSuffix, std::string text) {
        texts_[std::move(pathSuffix)] = std::move(text);
    }
    // The level file of `level` reads `json`.
    void SetLevel(int level, std::string json) {
        Set("LevelData/Level_" + std::to_string(level) + ".json", std::move(json));
    }

private:
    std::optional<std::string> Read(const std::string& fullPath) const {
        for (const auto& [suffix, text] : texts_)
            if (fullPath.ends_with(suffix)) return text;
        return platform::AtomicFile::Read(fullPath);
    }

    std::map<std::string, std::string> texts_;
};
