/*
 * Turns pointer and key events into per-frame state: held flags last until a release or cancel,
 * while down and up flags mark changes and last until BeginFrame clears them. BeginFrame therefore
 * has to run before a frame's events are fed in.
 */
#include "platform/input/Input.h"

namespace platform {

void Input::BeginFrame() {
    s_.down.fill(false);
    s_.up.fill(false);
    s_.keyDown.fill(false);
    s_.keyUp.fill(false);
}

void Input::PointerDown(Vector2 position, int button) {
    if (!Valid(button)) return;
    s_.position = position;
    if (!s_.held[button]) s_.down[button] = true;
    s_.held[button] = true;
}

void Input::PointerMove(Vector2 position) {
    s_.position = position;
}

void Input::PointerUp(Vector2 position, int button) {
    if (!Valid(button)) return;
    s_.position = position;
    // A release counts only if the button was held, so one arriving after CancelPointer reports
    // nothing. A press and release within one frame leave both down and up set.
    if (s_.held[button]) s_.up[button] = true;
    s_.held[button] = false;
}

void Input::CancelPointer() {
    s_.down.fill(false);
    s_.held.fill(false);
    s_.up.fill(false);
}

void Input::SetPointerState(Vector2 position, bool down, bool held, bool up) {
    s_.position = position;
    s_.down[0] = down;
    s_.held[0] = held;
    s_.up[0] = up;
}

void Input::SetKeyState(KeyCode k, bool down, bool held, bool up) {
    s_.keyDown[Index(k)] = down;
    s_.keyHeld[Index(k)] = held;
    s_.keyUp[Index(k)] = up;
}

void Input::KeyDown(KeyCode k) {
    if (!s_.keyHeld[Index(k)]) s_.keyDown[Index(k)] = true;
    s_.keyHeld[Index(k)] = true;
}

void Input::KeyUp(KeyCode k) {
    if (s_.keyHeld[Index(k)]) s_.keyUp[Index(k)] = true;
    s_.keyHeld[Index(k)] = false;
}

}  // namespace platform
