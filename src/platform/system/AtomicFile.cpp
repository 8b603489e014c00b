/*
 * Replaces a file by filling a temporary one beside it, syncing and closing that, renaming it over
 * the target and then syncing the directory; reads a file whole in chunks. Each step that fails
 * saves errno before cleaning up, because the cleanup calls can change it. Tests arm a failing
 * step through a scoped object that sets a global. That global and the temporary name counter have
 * no lock, so writes must not run in parallel within the process.
 */
#include "platform/system/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fmt/format.h>

namespace platform {

namespace {
AtomicFile::Step injectedStep = AtomicFile::Step::None;
int temporaryCounter = 0;

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

std::string Reason(int code) {
    return std::strerror(code);
}

// Fails the step with EIO when a test asked for it.
bool Injected(AtomicFile::Step step) {
    if (injectedStep != step) return false;
    // Callers build their message from errno, just as after a real failed call.
    errno = EIO;
    return true;
}

// "save.dat" gives ".", "/save.dat" gives "/" and "a/b.dat" gives "a".
std::string DirectoryOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// A name no other writer uses at the same time: hidden, beside the target, per process and call.
std::string TemporaryPathFor(const std::string& path) {
    // Staying in the target's directory keeps both names on one file system, which rename needs.
    // "saves/game.dat" in process 41 on the first call gives "saves/.game.dat.41-1.tmp".
    auto slash = path.find_last_of('/');
    std::string dir = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return fmt::format("{}.{}.{}-{}.tmp", dir, name, static_cast<long>(getpid()),
                       ++temporaryCounter);
}

bool WriteAll(int fd, std::string_view contents) {
    // An injected write failure still writes half, so the temporary file holds a torn copy.
    size_t limit = Injected(AtomicFile::Step::Write) ? contents.size() / 2 : contents.size();
    size_t done = 0;
    // write may take fewer bytes than offered, so each turn goes on from `done`. EINTR means
    // nothing was taken and the call is repeated.
    while (done < limit) {
        ssize_t n = ::write(fd, contents.data() + done, limit - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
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
    // O_EXCL makes the open fail when the name exists, so another file is never written into.
    int fd = Injected(Step::Open)
                 ? -1
                 : ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        SetError(error, fmt::format("cannot create {}: {}", temporary, Reason(errno)));
        return false;
    }
    // Captures `fd` by reference, so the -1 set after a failed close keeps it from being closed
    // twice.
    auto fail = [&](const char* what) {
        int code = errno;
        if (fd >= 0) ::close(fd);
        ::unlink(temporary.c_str());
        SetError(error, fmt::format("cannot {} {}: {}", what, temporary, Reason(code)));
        return false;
    };
    if (!WriteAll(fd, contents)) return fail("write");
    // The data must reach the disk before the rename, or a crash could leave the final name on a
    // file with missing contents.
    if (Injected(Step::Flush) || ::fsync(fd) != 0) return fail("flush");
    if (::close(fd) != 0) {
        fd = -1;
        return fail("close");
    }
    fd = -1;
    // The moment of commit: until this succeeds `path` still names the old file.
    if (Injected(Step::Rename) || std::rename(temporary.c_str(), path.c_str()) != 0) {
        int code = errno;
        ::unlink(temporary.c_str());
        SetError(error, fmt::format("cannot rename {} to {}: {}", temporary, path, Reason(code)));
        return false;
    }
    SyncDirectory(DirectoryOf(path));
    return true;
}

// Reads until read returns 0, so the size need not be known beforehand. On Linux a folder opens
// but fails at the first read, and so gives nullopt as well.
std::optional<std::string> AtomicFile::Read(const std::string& path, std::string* error) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        SetError(error, fmt::format("cannot open {}: {}", path, Reason(errno)));
        return std::nullopt;
    }
    std::string contents;
    char buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            int code = errno;
            ::close(fd);
            SetError(error, fmt::format("cannot read {}: {}", path, Reason(code)));
            return std::nullopt;
        }
        contents.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return contents;
}

// The initialiser saves the step in force before the body overwrites it, so the destructor can
// bring an outer object's step back.
AtomicFile::InjectedFailure::InjectedFailure(Step step) : previous_(injectedStep) {
    injectedStep = step;
}

AtomicFile::InjectedFailure::~InjectedFailure() {
    injectedStep = previous_;
}

}  // namespace platform
