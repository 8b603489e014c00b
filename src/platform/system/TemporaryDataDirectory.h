#pragma once
// A fresh, empty data directory for one test or tool run: made on construction and used as the
// data directory (preferences start empty), removed with everything in it on destruction.

#include <string>

namespace platform {

class TemporaryDataDirectory {
public:
    TemporaryDataDirectory();
    ~TemporaryDataDirectory();
    TemporaryDataDirectory(const TemporaryDataDirectory&) = delete;
    TemporaryDataDirectory& operator=(const TemporaryDataDirectory&) = delete;

    const std::string& Path() const { return path_; }

private:
    std::string path_;
    std::string previousOverride_;
};

}  // namespace platform
