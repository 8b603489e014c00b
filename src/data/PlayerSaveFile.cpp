#include "data/PlayerSaveFile.h"

#include <cerrno>
#include <filesystem>
#include <optional>
#include <system_error>

#include <fmt/format.h>

#include "platform/system/AtomicFile.h"
#include "platform/system/Json.h"
#include "platform/system/Log.h"
#include "platform/system/SetAsideFile.h"

namespace fs = std::filesystem;
using platform::JsonValue;
using platform::Log;

namespace {

// Where the record as read (`read`, written back) differs from the file's value (`stored`):
// a field of the wrong type, or a list element that was left out, reads as something else
// than the file says. Fields missing from the file are allowed: they keep a new player's
// value. Walks the record's shape, so it goes only as deep as the record does.
std::optional<std::string> Difference(const JsonValue& stored, const JsonValue& read,
                                      const std::string& where) {
    if (read.is_object()) {
        if (!stored.is_object()) return where;
        for (const auto& [key, value] : read.items()) {
            auto it = stored.find(key);
            if (it == stored.end()) continue;
            if (auto found = Difference(*it, value, where.empty() ? key : where + "." + key))
                return found;
        }
        return std::nullopt;
    }
    if (read.is_array()) {
        if (!stored.is_array() || stored.size() != read.size()) return where;
        for (size_t i = 0; i < read.size(); ++i)
            if (auto found = Difference(stored[i], read[i], fmt::format("{}[{}]", where, i)))
                return found;
        return std::nullopt;
    }
    if (stored == read) return std::nullopt;
    return where;
}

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
    if (auto field = Difference(*json, platform::Json::ToJson(*loaded), {})) {
        error = fmt::format("{}: {} does not read as the type it is saved as", path, *field);
        return nullptr;
    }
    return loaded;
}

// Moves the unusable file to a numbered copy; false when it could not be moved.
bool KeepAside(const std::string& path) {
    std::string error;
    if (auto aside = platform::SetAsideFile::Move(path, &error)) {
        Log::Warning(fmt::format(
            "[DATA] The unreadable save file was kept aside as {}; a new player starts", *aside));
        return true;
    }
    Log::Error(
        fmt::format("[DATA] The unreadable save file could not be kept aside ({}); this "
                    "session plays on without writing over it",
                    error));
    return false;
}

}  // namespace

PlayerSaveFile::Loaded PlayerSaveFile::Load(const std::string& path) {
    for (const std::string& stale : platform::AtomicFile::RemoveStaleTemporaries(path))
        Log::Info("[DATA] Removed the temporary file of an interrupted save: " + stale);

    std::string error;
    int code = 0;
    std::optional<std::string> text = platform::AtomicFile::ReadRetrying(path, &error, &code);
    if (!text && code == ENOENT) {
        Log::Info("[DATA] Read file no found.\n <path>: " + path);
        return {std::make_unique<PlayerData>(), true};
    }
    if (!text) {
        // Not a broken file but a broken read: the bytes may well be fine, so they stay where
        // they are, untouched, for the next start.
        Log::Error(
            fmt::format("[DATA] The save file cannot be read ({}); this session plays on "
                        "as a new player without writing over it",
                        error));
        return {std::make_unique<PlayerData>(), false};
    }
    if (std::unique_ptr<PlayerData> loaded = Parse(*text, path, error))
        return {std::move(loaded), true};
    Log::Info(fmt::format("[DATA] Read file no found.\n <path>: {}\n <error>: {}", path, error));
    bool keptAside = KeepAside(path);
    return {std::make_unique<PlayerData>(), keptAside};
}

std::string PlayerSaveFile::Serialise(const PlayerData& playerData) {
    return platform::Json::Write(playerData);
}

PlayerSaveFile::Written PlayerSaveFile::WriteText(const std::string& path,
                                                  const std::string& content) {
    Written written;
    fs::path directory = fs::path(path).parent_path();
    std::error_code ec;
    if (!directory.empty() && !fs::is_directory(directory, ec)) {
        written.madeDirectory = true;
        fs::create_directories(directory, ec);  // a failure shows in the write below
    }
    written.ok = platform::AtomicFile::Write(path, content, &written.error);
    return written;
}

bool PlayerSaveFile::Report(const std::string& path, const std::string& content,
                            const Written& written) {
    if (written.madeDirectory) Log::Debug("CreateFile");
    if (!written.ok) {
        Log::Error(fmt::format("[DATA] Write file failed.\n <path>: {}\n <error>: {}", path,
                               written.error));
        return false;
    }
    Log::Debug("[DATA] Write file completed.\n <path>: " + path + "\n <content>: " + content);
    return true;
}

bool PlayerSaveFile::Save(const PlayerData& playerData, const std::string& path) {
    std::string content = Serialise(playerData);
    return Report(path, content, WriteText(path, content));
}
