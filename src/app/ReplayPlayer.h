#pragma once
// ReplayPlayer: plays a recorded session back. Every frame takes its real delta from the file
// (so real time, the scaled and unscaled clocks and the wall clock move as they did) and, at
// the end of the frame's platform events, its pointer, keys, screen size and application
// notices, over whatever a window delivered. With the recording's seed and level the session then
// runs as it was recorded, in a window or headless.

#include <memory>

#include "AppNoticeWatch.h"
#include "ReplayFile.h"

namespace platform {
class Engine;
}

namespace app {

class ReplayPlayer {
public:
    explicit ReplayPlayer(ReplayFile file);
    // Its frame step points at it: it stays where it was made.
    ReplayPlayer(const ReplayPlayer&) = delete;
    ReplayPlayer& operator=(const ReplayPlayer&) = delete;

    const ReplayHeader& header() const { return file_.header; }
    // Call before the first frame and after any window is attached: seeds the random source,
    // sets the wall clock and the screen as they were, and adds the frame step that plays the
    // file.
    void Attach(platform::Engine& engine);

    bool Done() const { return next_ >= file_.frames.size(); }
    size_t frameCount() const { return file_.frames.size(); }
    size_t framesPlayed() const { return next_; }
    double NextDelta() const { return Done() ? 0 : file_.frames[next_].realDelta; }
    // Runs the next recorded frame; false when the file has no frame left.
    bool Step(platform::Engine& engine);
    // Whether a frame's clocks read otherwise than in the recording (logged once): the session
    // no longer follows its recording (other content, other code, another saved game).
    bool diverged() const { return diverged_; }

private:
    void ApplyFrame(platform::Engine& engine);
    void CheckClocks();

    ReplayFile file_;
    size_t next_ = 0;
    bool stepping_ = false;
    bool applied_ = false;
    bool diverged_ = false;
    std::shared_ptr<AppNotices> notices_ = std::make_shared<AppNotices>();
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace app
