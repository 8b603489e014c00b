#pragma once
// Keeping a file that could not be used out of harm's way: it is renamed to a numbered copy
// beside it ("<file>.bad.1", "<file>.bad.2", ...) so the player's bytes stay for a person to
// recover. A copy is never written over: each gets the next number, and only the oldest
// beyond the last few are removed.

#include <optional>
#include <string>
#include <vector>

namespace platform {

class SetAsideFile {
public:
    SetAsideFile() = delete;
    static constexpr const char* SUFFIX = ".bad.";
    // How many copies of one file are kept; older ones are removed.
    static constexpr int KEEP_LAST = 5;

    // Moves `path` to its next numbered copy and returns the copy's path; nullopt (with the
    // reason in `error`) when it could not be moved, the file then being where it was.
    static std::optional<std::string> Move(const std::string& path, std::string* error = nullptr);
    // The copies of `path` now kept, oldest first.
    static std::vector<std::string> CopiesOf(const std::string& path);
};

}  // namespace platform
