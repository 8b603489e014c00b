#pragma once
// AppLifecycle: what a phone's system does to the app, in one place. The SDL backend and the
// headless input driver hand it the same events; it pauses and resumes the game once per trip
// to the background (however many notices arrive), ends the session on termination, and on a
// low-memory warning asks every cache that can be rebuilt to let go, logging what it freed.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"

namespace platform {

enum class AppEvent {
    WillEnterBackground,
    DidEnterBackground,
    WillEnterForeground,
    DidEnterForeground,
    Terminating,
    LowMemory,
};

// What a cache let go: entries and their bytes (an estimate where the library hides them).
struct ReleasedMemory {
    size_t items = 0;
    size_t bytes = 0;
};

class AppLifecycle : public Service {
public:
    explicit AppLifecycle(Engine& engine) : engine_(engine) {}
    static AppLifecycle& Get() { return Engine::Current().GetService<AppLifecycle>(); }

    void Handle(AppEvent event);
    // Between entering the background and coming back: nothing is drawn.
    bool inBackground() const { return background_; }

    using Hook = int;
    // A cache that can be rebuilt on demand; `what` names its entries in the log.
    Hook AddReleaser(std::string what, std::function<ReleasedMemory()> release);
    // Told on leaving (true) and regaining (false) the foreground, before the components.
    Hook AddBackgroundListener(std::function<void(bool)> listener);
    // For destructors: a no-op while the engine is being torn down (the hooks die with it).
    static void Remove(Hook hook);
    // Every releaser at once, as a low-memory warning does; the total freed.
    ReleasedMemory ReleaseRebuildable();

private:
    void SetBackground(bool background);

    struct Releaser {
        Hook hook;
        std::string what;
        std::function<ReleasedMemory()> release;
    };
    struct Listener {
        Hook hook;
        std::function<void(bool)> fn;
    };
    Engine& engine_;
    std::vector<Releaser> releasers_;
    std::vector<Listener> listeners_;
    Hook nextHook_ = 1;
    bool background_ = false;
};

}  // namespace platform
