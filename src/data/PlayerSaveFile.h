#pragma once
// Reading and writing the player's save file. A write goes through a temporary file that is
// flushed and renamed over the old one, so a crash or a full disk never leaves a torn save;
// a file that exists but cannot be read is kept aside as "<file>.bad" before a new player
// starts, so no progress is silently overwritten.

#include <memory>
#include <string>
#include <string_view>

#include "data/PlayerData.h"

class PlayerSaveFile {
public:
    PlayerSaveFile() = delete;
    static constexpr std::string_view BROKEN_SUFFIX = ".bad";

    // The record in the file at `path`; a new player when it is missing or unreadable.
    static std::unique_ptr<PlayerData> Load(const std::string& path);
    // Writes the record to `path`, creating its directory when missing; false (logged) when
    // the write failed, the previous file then being untouched.
    static bool Save(const PlayerData& playerData, const std::string& path);
};
