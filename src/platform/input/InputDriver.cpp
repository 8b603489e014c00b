/*
 * Plays scripted input through the same Input calls that live events use. Each queued batch waits
 * in a first-in, first-out list, and the step registered with the engine takes one batch per
 * frame, so a press followed by a release spans two frames.
 */
#include "platform/input/InputDriver.h"

namespace platform {

InputDriver::InputDriver(Engine& engine) : engine_(engine) {
    // The step captures this driver by pointer, so the driver has to live as long as the engine
    // may run the step.
    engine.AddStep(Phase::Events, [this] { Apply(); });
}

void InputDriver::Press(Vector2 screen) {
    last_ = screen;
    frames_.push_back({{Event::Down, screen}});
}

void InputDriver::MoveTo(Vector2 screen) {
    last_ = screen;
    frames_.push_back({{Event::Move, screen}});
}

void InputDriver::Release() {
    // Uses the position last queued, not the one last applied, so Press, MoveTo, Release lets go
    // at the move's target even before any frame has run.
    Release(last_);
}

void InputDriver::Release(Vector2 screen) {
    last_ = screen;
    frames_.push_back({{Event::Up, screen}});
}

void InputDriver::Key(KeyCode k) {
    // Two batches keep the key held for a whole frame; in a single batch GetKey would already read
    // false.
    frames_.push_back({{Event::KeyDown, {}, k}});
    frames_.push_back({{Event::KeyUp, {}, k}});
}

void InputDriver::App(AppEvent event) {
    frames_.push_back({{Event::App, {}, KeyCode::None, event}});
}

void InputDriver::Cancel() {
    frames_.push_back({{Event::Cancel, last_}});
}

void InputDriver::Apply() {
    if (frames_.empty()) return;
    // Taken off first: a notice handled here may queue more (a component reacting to pause).
    std::vector<Event> batch = std::move(frames_.front());
    frames_.pop_front();
    for (const Event& e : batch) {
        switch (e.kind) {
            case Event::Down:
                Input::PointerDown(e.position);
                break;
            case Event::Move:
                Input::PointerMove(e.position);
                break;
            case Event::Up:
                Input::PointerUp(e.position);
                break;
            case Event::KeyDown:
                Input::KeyDown(e.key);
                break;
            case Event::KeyUp:
                Input::KeyUp(e.key);
                break;
            case Event::Cancel:
                Input::CancelPointer();
                break;
            case Event::App:
                engine_.GetService<AppLifecycle>().Handle(e.app);
                break;
        }
    }
}

}  // namespace platform
