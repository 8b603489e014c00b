/*
 * Turns system events into engine calls and notices to registered hooks. Background and foreground
 * events meet in SetBackground, which acts only on a real change; termination asks the engine to
 * quit, and low memory runs the releasers. Releasers and listeners are called in the order they
 * were added, and both draw their hooks from one counter.
 */
#include "platform/core/AppLifecycle.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/system/Log.h"

namespace platform {

void AppLifecycle::Handle(AppEvent event) {
    switch (event) {
        case AppEvent::WillEnterBackground:
        case AppEvent::DidEnterBackground:
            SetBackground(true);
            break;
        case AppEvent::WillEnterForeground:
        case AppEvent::DidEnterForeground:
            SetBackground(false);
            break;
        case AppEvent::Terminating:
            Log::Info("[App] Terminating");
            engine_.Quit();  // components hear OnApplicationQuit and save
            break;
        case AppEvent::LowMemory: {
            Log::Info("[App] Low memory");
            ReleasedMemory total = ReleaseRebuildable();
            Log::Info(fmt::format("[App] Low memory: freed {} KB in all", total.bytes / 1024));
            break;
        }
    }
}

void AppLifecycle::SetBackground(bool background) {
    // Phones send a will- and a did- notice for each trip; the game pauses once.
    if (background_ == background) return;
    // Set before anyone is told, so a listener that asks inBackground() gets the new state.
    background_ = background;
    Log::Info(background ? "[App] Entering the background" : "[App] Back in the foreground");
    // A finger held when the system took over is gone: release without a tap.
    if (background) Input::CancelPointer();
    for (size_t i = 0; i < listeners_.size(); ++i)
        listeners_[i].fn(background);
    engine_.SendApplicationPause(background);
}

ReleasedMemory AppLifecycle::ReleaseRebuildable() {
    ReleasedMemory total;
    for (size_t i = 0; i < releasers_.size(); ++i) {
        ReleasedMemory freed = releasers_[i].release();
        // KB are rounded down per line, so the lines may add up to less than the total: two caches
        // freeing 1536 bytes each log 1 KB apiece, but 3 KB in all.
        Log::Info(fmt::format("[App] Freed {} {} ({} KB)", freed.items, releasers_[i].what,
                              freed.bytes / 1024));
        total.items += freed.items;
        total.bytes += freed.bytes;
    }
    return total;
}

AppLifecycle::Hook AppLifecycle::AddReleaser(std::string what,
                                             std::function<ReleasedMemory()> release) {
    releasers_.push_back({nextHook_, std::move(what), std::move(release)});
    return nextHook_++;
}

AppLifecycle::Hook AppLifecycle::AddBackgroundListener(std::function<void(bool)> listener) {
    listeners_.push_back({nextHook_, std::move(listener)});
    return nextHook_++;
}

void AppLifecycle::Remove(Hook hook) {
    // Hooks start at 1, so 0 can stand for "nothing registered". HasCurrent must be tested before
    // Current is used.
    if (hook == 0 || !Engine::HasCurrent() || Engine::Current().TearingDown()) return;
    AppLifecycle& self = Get();
    // A hook number is never shared between the two lists, so searching both removes at most the
    // one entry it was given for.
    std::erase_if(self.releasers_, [hook](const Releaser& r) { return r.hook == hook; });
    std::erase_if(self.listeners_, [hook](const Listener& l) { return l.hook == hook; });
}

}  // namespace platform
