#pragma once
// Reading and writing the player's save file. A write goes through a temporary file that is
// flushed and renamed over the old one, so a crash or a full disk never leaves a torn save.
// No start-up writes over a save it could not read whole and as typed: a file that reads but
// does not parse as the record (a torn copy, a field of the wrong type) is kept aside as a
// numbered copy before a new player starts, and a file that cannot be read at all (a failing
// disk) is left where it is and this session writes nothing over it.

#include <memory>
#include <string>

#include "data/PlayerData.h"

class PlayerSaveFile {
public:
    PlayerSaveFile() = delete;

    struct Loaded {
        std::unique_ptr<PlayerData> playerData;  // never null: a new player when none was read
        // False when the file is there but could neither be read nor kept aside: writing
        // would destroy it, so nothing may be written this session.
        bool mayWrite = true;
    };
    // The record in the file at `path`, after removing the temporaries of saves that were
    // killed half-way.
    static Loaded Load(const std::string& path);
    // Writes the record to `path`, creating its directory when missing; false (logged) when
    // the write failed, the previous file then being untouched.
    static bool Save(const PlayerData& playerData, const std::string& path);

    // Save in its two halves, so the writing can run on another thread: the text is taken on
    // the main thread, written anywhere (logging nothing), and reported on the main thread.
    struct Written {
        bool ok = false;
        bool madeDirectory = false;
        std::string error;
    };
    static std::string Serialise(const PlayerData& playerData);
    static Written WriteText(const std::string& path, const std::string& content);
    static bool Report(const std::string& path, const std::string& content, const Written& written);
};
