/*
 * Turns a running session into replay text. Open writes the head at once, then Capture samples the
 * clocks, input, screen and notices after each frame and appends one line to a memory buffer,
 * which reaches the stream in batches. Finish, or the destructor in its place, writes out the rest
 * and the end line. A failed batch sets a flag that makes later captures do nothing.
 */
#include "ReplayRecorder.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/system/Log.h"
#include "platform/time/Clock.h"
#include "platform/time/Time.h"

namespace app {

using platform::Log;

namespace {
// Lines are written in batches; a crash loses at most this many frames of the file.
constexpr size_t FLUSH_BYTES = 64 * 1024;
}  // namespace

ReplayRecorder::~ReplayRecorder() {
    if (out_.is_open()) Finish();
}

bool ReplayRecorder::Open(platform::Engine& engine, const std::string& path, uint32_t seed,
                          std::optional<int> level, std::string* error) {
    out_.open(path, std::ios::binary | std::ios::trunc);
    if (!out_) {
        if (error) *error = "cannot be written";
        return false;
    }
    path_ = path;
    ReplayHeader header;
    header.seed = seed;
    header.level = level;
    header.wallClock = platform::Clock::Now().seconds;
    header.screenWidth = lastWidth_ = platform::Screen::width();
    header.screenHeight = lastHeight_ = platform::Screen::height();
    header.dpiScale = platform::Screen::dpiScale();
    out_ << ReplayFile::HeaderLine(header);
    out_.flush();
    // The flush above makes a failed write show here. Closing the stream keeps recording() false
    // and leaves the destructor nothing to finish.
    if (!out_) {
        if (error) *error = "cannot be written";
        out_.close();
        return false;
    }
    AppNoticeWatch::Create(engine, notices_);
    // Capture tests the size after appending, so the buffer can pass 65536 bytes by one line; the
    // spare 256 bytes make room for it.
    line_.reserve(FLUSH_BYTES + 256);
    Log::Info(fmt::format("[Replay] Recording to {}", path));
    return true;
}

void ReplayRecorder::Capture(double realDelta) {
    if (!recording()) return;
    // The frame still holds the last capture's values, so every field must be assigned again here.
    ReplayFrame& f = frame_;
    f.realDelta = realDelta;
    f.unscaledDelta = platform::Time::unscaledDeltaTime();
    f.scaledDelta = platform::Time::deltaTime();
    f.pointer = platform::Input::mousePosition();
    f.down = platform::Input::GetMouseButtonDown(0);
    f.held = platform::Input::GetMouseButton(0);
    f.up = platform::Input::GetMouseButtonUp(0);
    f.screenWidth = platform::Screen::width();
    f.screenHeight = platform::Screen::height();
    // Read, then reset below, so that a notice is written in one frame only.
    f.pause = notices_->pause;
    f.focus = notices_->focus;
    *notices_ = {};
    f.keys.clear();
    for (int k = 1; k < static_cast<int>(platform::KeyCode::Count); ++k) {
        auto key = static_cast<platform::KeyCode>(k);
        bool down = platform::Input::GetKeyDown(key), up = platform::Input::GetKeyUp(key);
        if (down || up) f.keys.push_back({key, down, platform::Input::GetKey(key), up});
    }
    // With a 540x960 head, a first frame of 540x960 writes no size; the sizes are updated only
    // after the line is made.
    ReplayFile::AppendFrameLine(f, lastWidth_, lastHeight_, line_);
    lastWidth_ = f.screenWidth;
    lastHeight_ = f.screenHeight;
    ++frames_;
    if (line_.size() >= FLUSH_BYTES) WriteBuffer();
}

void ReplayRecorder::WriteBuffer() {
    out_.write(line_.data(), static_cast<std::streamsize>(line_.size()));
    line_.clear();
    out_.flush();
    if (!out_ && !failed_) {
        failed_ = true;
        Log::Error(fmt::format("[Replay] Writing {} failed; the recording stops here", path_));
    }
}

bool ReplayRecorder::Finish() {
    // A repeated call writes nothing and returns the first call's result.
    if (!out_.is_open()) return !failed_;
    if (!failed_) {
        // Buffered frames must precede the end line, whose count includes them.
        WriteBuffer();
        out_ << ReplayFile::EndLine(frames_);
        out_.flush();
        if (!out_) {
            failed_ = true;
            Log::Error(
                fmt::format("[Replay] Writing {} failed; the recording is incomplete", path_));
        }
    }
    out_.close();
    if (!failed_) Log::Info(fmt::format("[Replay] Recorded {} frames to {}", frames_, path_));
    return !failed_;
}

}  // namespace app
