#pragma once
// Headless input for tests and tools: queued pointer and key events are applied at the start
// of the next frame, one batch per frame, as a real device would deliver them.

#include <deque>
#include <vector>

#include "platform/core/AppLifecycle.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"

namespace platform {

class InputDriver : public Service {
public:
    explicit InputDriver(Engine& engine);
    static InputDriver& Get() { return Engine::Current().GetService<InputDriver>(); }

    // Each call queues one frame's worth of events, applied on the next frame after any
    // earlier ones.
    void Press(Vector2 screen);
    void MoveTo(Vector2 screen);
    void Release();
    void Release(Vector2 screen);
    void Key(KeyCode k);  // down on one frame, up on the next
    // A notice from the phone's system (background, foreground, terminate, low memory).
    void App(AppEvent event);
    // The touch is cancelled by the system: the pointer lets go without a release.
    void Cancel();
    bool Idle() const { return frames_.empty(); }

private:
    struct Event {
        enum Kind { Down, Move, Up, KeyDown, KeyUp, Cancel, App } kind;
        Vector2 position;
        KeyCode key = KeyCode::None;
        AppEvent app = AppEvent::LowMemory;
    };
    void Apply();
    Engine& engine_;
    std::deque<std::vector<Event>> frames_;
    Vector2 last_;
};

}  // namespace platform
