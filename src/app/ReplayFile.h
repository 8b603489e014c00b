#pragma once
// A recorded session: the seed, level and starting conditions at its head, then for every
// frame what moved its clocks and where the primary pointer was. Written by ReplayRecorder,
// played by ReplayPlayer; the text format is described in REPLAY_FORMAT.md beside this file.

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/core/Math.h"
#include "platform/input/Input.h"

namespace app {

struct ReplayHeader {
    uint32_t seed = 0;
    std::optional<int> level;  // started straight into this level; unset: the normal launch
    double wallClock = 0;      // local date and time at the start, seconds since 1970-01-01
    int screenWidth = 540, screenHeight = 960;  // drawable pixels at the start
    float dpiScale = 1;
};

// A key that was pressed or released in a frame.
struct ReplayKey {
    platform::KeyCode key = platform::KeyCode::None;
    bool down = false, held = false, up = false;
    bool operator==(const ReplayKey&) const = default;
};

struct ReplayFrame {
    double realDelta = 0;  // the frame's wall time: moves real time and the wall clock
    // What the frame's scaled and unscaled clocks read; checked on replay to notice a run that
    // has left its recording.
    float unscaledDelta = 0, scaledDelta = 0;
    platform::Vector2 pointer;  // screen pixels, origin bottom-left
    bool down = false, held = false, up = false;
    int screenWidth = 0, screenHeight = 0;
    std::optional<bool> pause, focus;  // application notices delivered in the frame
    std::vector<ReplayKey> keys;       // only the keys pressed or released in the frame
};

class ReplayFile {
public:
    // Longest frame a file may hold (a machine that slept for an hour still fits).
    static constexpr double MAX_FRAME_SECONDS = 3600;
    // Far beyond any real session (about 46 hours at 60 frames a second).
    static constexpr size_t MAX_FRAMES = 10'000'000;
    static constexpr int VERSION = 1;

    ReplayHeader header;
    std::vector<ReplayFrame> frames;

    // The file, or nullopt with a one-line reason (naming the line) in `error`.
    static std::optional<ReplayFile> Load(const std::string& path, std::string* error);
    static std::optional<ReplayFile> Parse(std::istream& in, std::string* error);

    static std::string HeaderLine(const ReplayHeader& header);
    // Appends the line of `frame` (with its newline); `previous` is the frame before it (or the
    // header's screen for the first) so the screen size is written only when it changes.
    static void AppendFrameLine(const ReplayFrame& frame, int previousWidth, int previousHeight,
                                fmt::memory_buffer& out);
    static std::string EndLine(size_t frameCount);
};

}  // namespace app
