/*
 * Plays queued input into Input during the engine's Events phase. Each public call appends one or
 * two batches, and Apply consumes the oldest batch per run, so a press and its release fall on
 * separate frames.
 */
#include "platform/input/InputDriver.h"

namespace platform {

InputDriver::InputDriver(Engine& engine) {
    // The step captures this, so the driver must outlive any run of it.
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
    // last_ is the position most recently queued, not applied, so the release lands where the
    // queued gesture ends.
    Release(last_);
}

void InputDriver::Release(Vector2 screen) {
    last_ = screen;
    frames_.push_back({{Event::Up, screen}});
}

// Two batches, because down and up in one batch would leave the key never reading as held.
void InputDriver::Key(KeyCode k) {
    frames_.push_back({{Event::KeyDown, {}, k}});
    frames_.push_back({{Event::KeyUp, {}, k}});
}

void InputDriver::Apply() {
    if (frames_.empty()) return;
    for (const Event& e : frames_.front()) {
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
        }
    }
    frames_.pop_front();
}

}  // namespace platform
