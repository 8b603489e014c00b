#include "data/PlayerSaveFile.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include <fmt/format.h>

#include "platform/system/AtomicFile.h"
#include "platform/system/Json.h"
#include "platform/system/Log.h"

namespace fs = std::filesystem;
using platform::Log;

namespace {

// The record in the file's text, or nothing with the reason in `error`.
std::unique_ptr<PlayerData> Parse(const std::string& text, const std::string& path,
                                  std::string& error) {
    auto json = platform::Json::Parse(text, path, &error);
    if (!json) return nullptr;
    if (!json->is_object()) {
        error = fmt::format("{}: the save holds no JSON object", path);
        return nullptr;
    }
    auto loaded = std::make_unique<PlayerData>();
    platform::Json::FromJson(*json, *loaded, path);
    return loaded;
}

void KeepAside(const std::string& path) {
    std::string aside = path + std::string(PlayerSaveFile::BROKEN_SUFFIX);
    std::error_code ec;
    fs::rename(path, aside, ec);
    if (ec)
        Log::Error(fmt::format("[DATA] The unreadable save file could not be kept aside as {}: {}",
                               aside, ec.message()));
    else
        Log::Warning(fmt::format(
            "[DATA] The unreadable save file was kept aside as {}; a new player starts", aside));
}

}  // namespace

std::unique_ptr<PlayerData> PlayerSaveFile::Load(const std::string& path) {
    std::error_code ec;
    if (fs::exists(path, ec)) {
        std::string error;
        std::optional<std::string> text = platform::AtomicFile::Read(path, &error);
        std::unique_ptr<PlayerData> loaded = text ? Parse(*text, path, error) : nullptr;
        if (loaded) return loaded;
        Log::Info(
            fmt::format("[DATA] Read file no found.\n <path>: {}\n <error>: {}", path, error));
        KeepAside(path);
        return std::make_unique<PlayerData>();
    }
    Log::Info("[DATA] Read file no found.\n <path>: " + path);
    return std::make_unique<PlayerData>();
}

bool PlayerSaveFile::Save(const PlayerData& playerData, const std::string& path) {
    std::string content = platform::Json::Write(playerData);
    fs::path directory = fs::path(path).parent_path();
    std::error_code ec;
    if (!directory.empty() && !fs::is_directory(directory, ec)) {
        Log::Debug("CreateFile");
        fs::create_directories(directory, ec);  // a failure shows in the write below
    }
    std::string error;
    if (!platform::AtomicFile::Write(path, content, &error)) {
        Log::Error(
            fmt::format("[DATA] Write file failed.\n <path>: {}\n <error>: {}", path, error));
        return false;
    }
    Log::Debug("[DATA] Write file completed.\n <path>: " + path + "\n <content>: " + content);
    return true;
}
