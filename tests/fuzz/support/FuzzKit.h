#pragma once
// What every fuzz target shares: the input as text, the log kept quiet and empty for each
// input (the lines the game writes about bad input are expected, not findings), and a data
// directory of the run's own for targets that read their input from a file.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/system/Log.h"
#include "platform/system/TemporaryDataDirectory.h"

namespace fuzz {

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// One per input: nothing reaches stderr, nothing piles up from one input to the next.
class QuietLog {
public:
    QuietLog() : capture_(true) {}

private:
    platform::LogCapture capture_;
};

// The data directory of the whole run, made on first use and removed at exit.
inline const std::string& DataDirectory() {
    static platform::TemporaryDataDirectory directory;
    return directory.Path();
}

// Writes the input as the file `name` of the data directory (plainly: a flushed, renamed
// write would cost the fuzzer most of its speed); its full path.
inline std::string WriteDataFile(const std::string& name, std::string_view bytes) {
    std::string path = DataDirectory() + "/" + name;
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

}  // namespace fuzz
