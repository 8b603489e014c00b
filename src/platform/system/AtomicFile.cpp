/*
 * Replaces a file by filling a temporary sibling and renaming it over the target, and reads files
 * back whole. A write runs open, write, fsync, close, rename and directory sync in that order, so
 * a failure before the rename leaves the target untouched. Temporary names carry the writer's
 * process id, which later lets RemoveStaleTemporaries tell a dead writer's leftovers from work in
 * progress. The open, write, flush, rename and read steps consult Injected first, so a test drives
 * the same error paths as a real failure. That injected failure is process-wide state, guarded by
 * a mutex.
 */
#include "platform/system/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <thread>

#include <fmt/format.h>

namespace platform {

namespace {
// The failure a test asked for; read by whichever thread writes.
struct Injection {
    AtomicFile::Step step = AtomicFile::Step::None;
    int code = EIO;
    int times = -1;    // failures left; negative: every time
    std::string path;  // the one file that fails; empty: every file
};
std::mutex injectionMutex;
Injection injection;

// Shared by all threads: the atomic increment gives two writes running at once different temporary
// names.
std::atomic<int> temporaryCounter = 0;
constexpr std::string_view TEMPORARY_SUFFIX = ".tmp";

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

std::string Reason(int code) {
    return std::strerror(code);
}

// Fails the step on `path` with the asked error when a test asked for it.
bool Injected(AtomicFile::Step step, const std::string& path) {
    // One lock covers the test and the countdown, so two threads cannot both use up the last
    // failure.
    std::lock_guard lock(injectionMutex);
    if (injection.step != step || injection.times == 0) return false;
    if (!injection.path.empty() && injection.path != path) return false;
    if (injection.times > 0) --injection.times;
    // Callers read errno next, just as they would after a failed system call.
    errno = injection.code;
    return true;
}

// "a/b.dat" gives "a", "/b.dat" gives "/" and a bare "b.dat" gives ".", so the result can be
// opened as a directory.
std::string DirectoryOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// A name no other writer uses at the same time: hidden, beside the target, per process and call.
std::string TemporaryPathFor(const std::string& path) {
    // For "saves/a.dat", process 812 and the third call, this yields "saves/.a.dat.812-3.tmp".
    // Staying in the same directory matters because rename cannot cross file systems.
    auto slash = path.find_last_of('/');
    std::string dir = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return fmt::format("{}.{}.{}-{}{}", dir, name, static_cast<long>(getpid()), ++temporaryCounter,
                       TEMPORARY_SUFFIX);
}

// The process id in a temporary name made by TemporaryPathFor for the file `name`
// (".<name>.<pid>-<n>.tmp"), or 0 when `candidate` is no such name.
long WriterOf(std::string_view candidate, std::string_view name) {
    std::string prefix = fmt::format(".{}.", name);
    if (!candidate.starts_with(prefix) || !candidate.ends_with(TEMPORARY_SUFFIX)) return 0;
    std::string_view middle =
        candidate.substr(prefix.size(), candidate.size() - prefix.size() - TEMPORARY_SUFFIX.size());
    size_t dash = middle.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash + 1 == middle.size()) return 0;
    long pid = 0;
    // Parsing must end exactly at the dash, so "81x-3" is refused. A pid of 0 is refused too,
    // since kill would take it for the caller's own process group.
    auto [end, ec] = std::from_chars(middle.data(), middle.data() + dash, pid);
    if (ec != std::errc() || end != middle.data() + dash || pid <= 0) return 0;
    for (char c : middle.substr(dash + 1))
        if (c < '0' || c > '9') return 0;
    return pid;
}

bool ProcessRuns(long pid) {
    // Signal 0 delivers nothing and only checks that the process exists. EPERM means it exists but
    // belongs to someone else, so it counts as running.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

bool WriteAll(int fd, std::string_view contents, const std::string& path) {
    // An injected write failure still writes half, so the temporary file holds a torn copy.
    size_t limit = Injected(AtomicFile::Step::Write, path) ? contents.size() / 2 : contents.size();
    size_t done = 0;
    while (done < limit) {
        // write may accept fewer bytes than asked, so each round goes on from `done`.
        ssize_t n = ::write(fd, contents.data() + done, limit - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    // Only an injected failure shortens the limit: of 10 bytes 5 are written, then the step
    // reports EIO.
    if (limit < contents.size()) {
        errno = EIO;
        return false;
    }
    return true;
}

// Makes the rename itself durable; a failure here loses nothing already written.
void SyncDirectory(const std::string& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
}  // namespace

bool AtomicFile::Write(const std::string& path, std::string_view contents, std::string* error) {
    std::string temporary = TemporaryPathFor(path);
    // O_EXCL refuses a name already taken instead of truncating that file. The replaced file's
    // permissions are not carried over: the new one gets 0666 less the umask.
    int fd = Injected(Step::Open, path)
                 ? -1
                 : ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        SetError(error, fmt::format("cannot create {}: {}", temporary, Reason(errno)));
        return false;
    }
    auto fail = [&](const char* what) {
        // Saved first, because close and unlink may overwrite errno.
        int code = errno;
        if (fd >= 0) ::close(fd);
        ::unlink(temporary.c_str());
        SetError(error, fmt::format("cannot {} {}: {}", what, temporary, Reason(code)));
        return false;
    };
    if (!WriteAll(fd, contents, path)) return fail("write");
    // Must come before the rename; otherwise a crash could leave the new name on disk pointing at
    // bytes that never arrived.
    if (Injected(Step::Flush, path) || ::fsync(fd) != 0) return fail("flush");
    if (::close(fd) != 0) {
        // Linux releases the descriptor even when close reports an error. Closing it again in
        // `fail` could hit a file another thread has just opened under the same number.
        fd = -1;
        return fail("close");
    }
    fd = -1;
    if (Injected(Step::Rename, path) || std::rename(temporary.c_str(), path.c_str()) != 0) {
        int code = errno;
        ::unlink(temporary.c_str());
        SetError(error, fmt::format("cannot rename {} to {}: {}", temporary, path, Reason(code)));
        return false;
    }
    SyncDirectory(DirectoryOf(path));
    return true;
}

std::optional<std::string> AtomicFile::Read(const std::string& path, std::string* error,
                                            int* errorNumber) {
    auto fail = [&](const char* what, int code) {
        SetError(error, fmt::format("cannot {} {}: {}", what, path, Reason(code)));
        if (errorNumber) *errorNumber = code;
        return std::nullopt;
    };
    int fd = Injected(Step::ReadOpen, path) ? -1 : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return fail("open", errno);
    std::string contents;
    char buffer[16384];
    for (;;) {
        ssize_t n = Injected(Step::Read, path) ? -1 : ::read(fd, buffer, sizeof buffer);
        // Zero bytes means end of file, so an empty file gives an empty string and not nullopt.
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            int code = errno;
            ::close(fd);
            return fail("read", code);
        }
        contents.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    if (errorNumber) *errorNumber = 0;
    return contents;
}

std::optional<std::string> AtomicFile::ReadRetrying(const std::string& path, std::string* error,
                                                    int* errorNumber) {
    int code = 0;
    for (int attempt = 1;; ++attempt) {
        // `error` is not cleared by a later success, so after a retry it may still hold the first
        // failure's text. Judge by the returned value.
        std::optional<std::string> contents = Read(path, error, &code);
        // With three attempts there are at most two pauses, 40 ms in all, and the last failure is
        // returned as it is.
        if (contents || code == ENOENT || attempt == READ_ATTEMPTS) {
            if (errorNumber) *errorNumber = code;
            return contents;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(READ_RETRY_MILLISECONDS));
    }
}

std::vector<std::string> AtomicFile::RemoveStaleTemporaries(const std::string& path) {
    namespace fs = std::filesystem;
    const std::string dir = DirectoryOf(path);
    const std::string name = fs::path(path).filename().string();
    std::vector<std::string> removed;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        long pid = WriterOf(it->path().filename().string(), name);
        // Files with this process's own id are skipped, as another thread may be writing them now.
        if (pid == 0 || pid == static_cast<long>(getpid()) || ProcessRuns(pid)) continue;
        // Kept apart from `ec`, so one file that cannot be removed does not end the scan.
        std::error_code removeError;
        if (fs::remove(it->path(), removeError)) removed.push_back(it->path().string());
    }
    return removed;
}

AtomicFile::InjectedFailure::InjectedFailure(Step step, int code, int times, std::string path) {
    std::lock_guard lock(injectionMutex);
    // Saves the failures still left, not the original count, so an outer injection resumes where
    // it stopped.
    previous_ = {injection.step, injection.code, injection.times, std::move(injection.path)};
    injection = {step, code, times, std::move(path)};
}

// Objects must end in reverse order of creation, or an older setting would overwrite one still in
// use.
AtomicFile::InjectedFailure::~InjectedFailure() {
    std::lock_guard lock(injectionMutex);
    injection = {previous_.step, previous_.code, previous_.times, std::move(previous_.path)};
}

}  // namespace platform
