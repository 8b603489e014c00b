#include "platform/system/SetAsideFile.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fmt/format.h>

namespace platform {

namespace {
namespace fs = std::filesystem;

// The number of a copy's name ("GameData.dat.bad.3" is 3), or 0 when it is none of them.
int CopyNumber(const std::string& candidate, const std::string& prefix) {
    if (candidate.size() <= prefix.size() || !candidate.starts_with(prefix)) return 0;
    int n = 0;
    const char* first = candidate.data() + prefix.size();
    const char* last = candidate.data() + candidate.size();
    auto [end, ec] = std::from_chars(first, last, n);
    return ec == std::errc() && end == last && n > 0 && *first != '0' ? n : 0;
}

struct Copy {
    int number;
    std::string path;
};

std::vector<Copy> NumberedCopies(const std::string& path) {
    const fs::path file(path);
    const fs::path dir = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const std::string prefix = file.filename().string() + SetAsideFile::SUFFIX;
    std::vector<Copy> copies;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (int n = CopyNumber(it->path().filename().string(), prefix))
            copies.push_back({n, it->path().string()});
    std::sort(copies.begin(), copies.end(),
              [](const Copy& a, const Copy& b) { return a.number < b.number; });
    return copies;
}

// Renames without ever replacing a file already at `to`: EEXIST when one is there.
bool RenameNoReplace(const std::string& from, const std::string& to) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
#endif
    // A file system without that flag: a hard link fails on an existing name too.
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return true;
    }
    if (errno != EPERM && errno != EOPNOTSUPP) return false;
    // Nor hard links (a memory card): look first, then rename.
    if (::access(to.c_str(), F_OK) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}
}  // namespace

std::optional<std::string> SetAsideFile::Move(const std::string& path, std::string* error) {
    std::vector<Copy> copies = NumberedCopies(path);
    int number = copies.empty() ? 1 : copies.back().number + 1;
    std::string target;
    for (int attempt = 0;; ++attempt, ++number) {
        target = path + SUFFIX + std::to_string(number);
        if (RenameNoReplace(path, target)) break;
        // Another copy took the name meanwhile: the next number.
        if (errno == EEXIST && attempt < 100) continue;
        if (error)
            *error = fmt::format("cannot rename {} to {}: {}", path, target, std::strerror(errno));
        return std::nullopt;
    }
    copies.push_back({number, target});
    std::error_code ec;
    for (size_t i = 0; i + KEEP_LAST < copies.size(); ++i)
        fs::remove(copies[i].path, ec);
    return target;
}

std::vector<std::string> SetAsideFile::CopiesOf(const std::string& path) {
    std::vector<std::string> paths;
    for (const Copy& copy : NumberedCopies(path))
        paths.push_back(copy.path);
    return paths;
}

}  // namespace platform
