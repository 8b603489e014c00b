#pragma once
// ReplayRecorder: writes a session as it runs: the head (seed, level, wall clock, screen)
// when opened, then after every frame its time steps, the primary pointer, the keys pressed
// or released, the screen size and the application notices. Writing never stops the game: a
// failed write is logged once and recording stops.

#include <fstream>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "AppNoticeWatch.h"
#include "ReplayFile.h"

namespace platform {
class Engine;
}

namespace app {

class ReplayRecorder {
public:
    ReplayRecorder() = default;
    ~ReplayRecorder();
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

    // Opens `path` (replacing it) and writes the head, taking the wall clock and the screen
    // from the engine as they stand; call before the first frame. False with a reason when
    // the file cannot be written.
    bool Open(platform::Engine& engine, const std::string& path, uint32_t seed,
              std::optional<int> level, std::string* error);
    // After each frame, with the real delta the frame was given.
    void Capture(double realDelta);
    // Writes the end line and closes the file; false (logged) when the file could not be
    // written whole.
    bool Finish();

    bool recording() const { return out_.is_open() && !failed_; }
    size_t frameCount() const { return frames_; }

private:
    void WriteBuffer();

    std::ofstream out_;
    std::string path_;
    fmt::memory_buffer line_;
    ReplayFrame frame_;  // reused: capturing a frame allocates nothing
    std::shared_ptr<AppNotices> notices_ = std::make_shared<AppNotices>();
    int lastWidth_ = 0, lastHeight_ = 0;
    size_t frames_ = 0;
    bool failed_ = false;
};

}  // namespace app
