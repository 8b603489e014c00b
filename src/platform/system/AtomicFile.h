#pragma once
// Whole-file reads and atomic whole-file writes. A write goes to a temporary file in the same
// directory, is flushed to disk and renamed over the old file, so a crash or a failed step at
// any point leaves either the old file or the new one, never a mix. Safe to use from several
// threads at once (on different files).

#include <cerrno>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class AtomicFile {
public:
    // The steps of a write, then of a read, in order; tests make one of them fail.
    enum class Step { None, Open, Write, Flush, Rename, ReadOpen, Read };
    // Attempts of ReadRetrying, and the pause between two of them.
    static constexpr int READ_ATTEMPTS = 3;
    static constexpr int READ_RETRY_MILLISECONDS = 20;

    // Replaces `path` with `contents`. On failure the previous file is untouched, the temporary
    // file is removed, false is returned and `error` (when given) says which step failed and why.
    // The parent directory must exist. Nothing is logged: the caller knows what the file is.
    static bool Write(const std::string& path, std::string_view contents,
                      std::string* error = nullptr);
    // The file's bytes; nullopt when it is missing or unreadable (`error` says why, and
    // `errorNumber` gets the errno: ENOENT for a missing file).
    static std::optional<std::string> Read(const std::string& path, std::string* error = nullptr,
                                           int* errorNumber = nullptr);
    // Read, tried again a few times when the error may pass (a failing disk, a busy card):
    // for files that must not be taken for missing or broken after one bad read. A missing
    // file is answered at once.
    static std::optional<std::string> ReadRetrying(const std::string& path,
                                                   std::string* error = nullptr,
                                                   int* errorNumber = nullptr);

    // Removes the temporary files a killed process left beside `path` (those of processes that
    // no longer run) and returns their paths. The writes of running processes are left alone.
    static std::vector<std::string> RemoveStaleTemporaries(const std::string& path);

    // While it lives, every write or read fails at `step` with the error `code`: the first
    // `times` times only when that is not negative, and for the file `path` only when one is
    // given (tests only). Nests like a stack.
    class InjectedFailure {
    public:
        explicit InjectedFailure(Step step, int code = EIO, int times = -1, std::string path = {});
        ~InjectedFailure();
        InjectedFailure(const InjectedFailure&) = delete;
        InjectedFailure& operator=(const InjectedFailure&) = delete;

    private:
        struct Saved {
            Step step;
            int code;
            int times;
            std::string path;
        } previous_;
    };
};

}  // namespace platform
