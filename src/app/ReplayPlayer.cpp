#include "ReplayPlayer.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/system/Log.h"
#include "platform/time/Clock.h"
#include "platform/time/Random.h"
#include "platform/time/Time.h"

namespace app {

using platform::Log;

namespace {
// The file holds the clocks' single-precision readings as the shortest text that reads back
// the same; a difference beyond this is a real one.
bool Differs(float played, float recorded) {
    return std::fabs(played - recorded) > 1e-6f * std::fmax(1.0f, std::fabs(recorded));
}
}  // namespace

ReplayPlayer::ReplayPlayer(ReplayFile file) : file_(std::move(file)) {}

void ReplayPlayer::Attach(platform::Engine& engine) {
    const ReplayHeader& h = file_.header;
    platform::Random::InitState(h.seed);
    platform::Clock::Set(platform::DateTime{h.wallClock});
    platform::Screen::SetSize(h.screenWidth, h.screenHeight);
    platform::Screen::SetDpiScale(h.dpiScale);
    AppNoticeWatch::Create(engine, notices_);
    std::weak_ptr<bool> alive = alive_;
    engine.AddStep(platform::Phase::Events, [this, alive, &engine] {
        if (alive.lock()) ApplyFrame(engine);
    });
}

bool ReplayPlayer::Step(platform::Engine& engine) {
    if (Done()) return false;
    applied_ = false;
    stepping_ = true;
    engine.Frame(file_.frames[next_].realDelta);
    stepping_ = false;
    CheckClocks();
    ++next_;
    return true;
}

// The last step of the frame's platform events: what the recorded frame saw, over anything
// a window delivered.
void ReplayPlayer::ApplyFrame(platform::Engine& engine) {
    // Only frames run by Step play the file; any other frame is left as it comes.
    if (!stepping_ || applied_) return;
    applied_ = true;
    const ReplayFrame& f = file_.frames[next_];
    platform::Input::SetPointerState(f.pointer, f.down, f.held, f.up);
    for (const ReplayKey& k : f.keys)
        platform::Input::SetKeyState(k.key, k.down, k.held, k.up);
    if (f.screenWidth != platform::Screen::width() || f.screenHeight != platform::Screen::height())
        platform::Screen::SetSize(f.screenWidth, f.screenHeight);
    if (f.focus) engine.SendApplicationFocus(*f.focus);
    if (f.pause) engine.SendApplicationPause(*f.pause);
}

void ReplayPlayer::CheckClocks() {
    const ReplayFrame& f = file_.frames[next_];
    if (!applied_ && !diverged_) {
        diverged_ = true;
        Log::Warning(fmt::format("[Replay] Frame {} ran without the recording's input", next_));
    }
    if (diverged_) return;
    if (Differs(platform::Time::deltaTime(), f.scaledDelta) ||
        Differs(platform::Time::unscaledDeltaTime(), f.unscaledDelta)) {
        diverged_ = true;
        Log::Warning(fmt::format(
            "[Replay] Frame {}: the clocks moved {} s (scaled) and {} s (unscaled) where the "
            "recording moved {} s and {} s; the session no longer follows its recording",
            next_, platform::Time::deltaTime(), platform::Time::unscaledDeltaTime(), f.scaledDelta,
            f.unscaledDelta));
    }
}

}  // namespace app
