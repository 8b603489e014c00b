/*
 * Plays a list of timed life-cycle notices into the run. The constructor puts them in time order,
 * and Step moves a cursor through them, so each entry is sent once and `elapsed` must be counted
 * from the same start as the entries' times.
 */
#include "PhoneEvents.h"

#include <SDL.h>

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/AppLifecycle.h"
#include "platform/system/Log.h"

namespace app {

namespace {

struct Notice {
    Uint32 sdlType;
    const char* name;  // as SDL names it
};

Notice NoticeOf(platform::AppEvent event) {
    using E = platform::AppEvent;
    switch (event) {
        case E::WillEnterBackground:
            return {SDL_APP_WILLENTERBACKGROUND, "will enter background"};
        case E::DidEnterBackground:
            return {SDL_APP_DIDENTERBACKGROUND, "did enter background"};
        case E::WillEnterForeground:
            return {SDL_APP_WILLENTERFOREGROUND, "will enter foreground"};
        case E::DidEnterForeground:
            return {SDL_APP_DIDENTERFOREGROUND, "did enter foreground"};
        case E::Terminating:
            return {SDL_APP_TERMINATING, "terminating"};
        case E::LowMemory:
            // Leaves for the return below the switch, which gives the function a result on every
            // path.
            break;
    }
    return {SDL_APP_LOWMEMORY, "low memory"};
}

}  // namespace

PhoneEvents::PhoneEvents(std::vector<AppOptions::PhoneEvent> events, bool throughSdl)
    : pending_(std::move(events)), throughSdl_(throughSdl) {
    // Stable, so entries with the same time keep the order they were given in.
    std::stable_sort(pending_.begin(), pending_.end(),
                     [](const auto& a, const auto& b) { return a.at < b.at; });
}

void PhoneEvents::Step(platform::Engine& engine, double elapsed) {
    // The small margin absorbs rounding: ten frames of 0.1 s add up to just under 1.0, yet an
    // entry at 1.0 is still sent then. After a long frame, all entries passed go out in this one
    // call.
    for (; next_ < pending_.size() && pending_[next_].at <= elapsed + 1e-9; ++next_) {
        for (platform::AppEvent event : pending_[next_].events) {
            const Notice notice = NoticeOf(event);
            platform::Log::Info(fmt::format("[App] Simulated phone notice \"{}\" at {:.2f} s",
                                            notice.name, elapsed));
            if (throughSdl_) {
                SDL_Event e{};
                e.type = notice.sdlType;
                SDL_PushEvent(&e);
            } else {
                engine.GetService<platform::AppLifecycle>().Handle(event);
            }
        }
    }
}

}  // namespace app
