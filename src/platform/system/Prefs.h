#pragma once
// The preference store: small typed settings and counters by key, kept in memory and saved as
// one JSON object ("prefs.json") in the data directory. The file is read on first use; each
// value keeps its type (an int stays an int) and keys keep the order they were first set in.
// Keys are plain data: any text is a valid key and none of it reaches the file system.
// Main thread only (the automatic saves write on a thread of their own).

#include <string>
#include <string_view>

namespace platform {

class Prefs {
public:
    static constexpr std::string_view FILE_NAME = "prefs.json";
    // A file that reads but is no JSON object is kept aside as a numbered copy beside it
    // (SetAsideFile) and the store starts empty. A file that cannot be read at all is left as
    // it is: the store then starts empty and writes nothing over it until it is reloaded.

    // A getter returns `defaultValue` when the key is missing or holds another type.
    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    // NaN and infinities cannot be stored; they are refused with a warning.
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes the file atomically now; false (logged) when the write failed. The values stay in
    // memory either way and count as unsaved until a write succeeds.
    static bool Save();
    // Saves only when something changed since the last save; cheap when nothing did, so the
    // engine calls it every frame. The write goes to a thread of its own and this returns at
    // once; a failed one is logged on a later call, and after it this waits a little before
    // retrying (and returns false meanwhile).
    static bool SaveIfDirty();
    // Waits for the writes SaveIfDirty started; true when nothing is left unsaved.
    static bool Flush();
    // Something is changed and not yet written (or still being written).
    static bool IsDirty();
    // Drops what is in memory, unsaved changes included, and reads the file again.
    static void Reload();
};

}  // namespace platform
