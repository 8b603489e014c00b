#pragma once
// Whole-file reads and atomic whole-file writes. A write goes to a temporary file in the same
// directory, is flushed to disk and renamed over the old file, so a crash or a failed step at
// any point leaves either the old file or the new one, never a mix.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

class AtomicFile {
public:
    // The steps of a write, in order; tests make one of them fail.
    enum class Step { None, Open, Write, Flush, Rename };

    // Replaces `path` with `contents`. On failure the previous file is untouched, the temporary
    // file is removed, false is returned and `error` (when given) says which step failed and why.
    // The parent directory must exist. Nothing is logged: the caller knows what the file is.
    static bool Write(const std::string& path, std::string_view contents,
                      std::string* error = nullptr);
    // The file's bytes; nullopt when it is missing or unreadable (`error` says why).
    static std::optional<std::string> Read(const std::string& path, std::string* error = nullptr);

    // While it lives, every write fails at `step` (tests only). Nests like a stack.
    class InjectedFailure {
    public:
        explicit InjectedFailure(Step step);
        ~InjectedFailure();
        InjectedFailure(const InjectedFailure&) = delete;
        InjectedFailure& operator=(const InjectedFailure&) = delete;

    private:
        Step previous_;
    };
};

}  // namespace platform
