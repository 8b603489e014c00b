#pragma once
// The primary pointer (mouse or first touch) and keys, as the current frame sees them.
// Screen positions are in window pixels with the origin at the bottom-left, y up.

#include <array>

#include "platform/core/Math.h"

namespace platform {

enum class KeyCode {
    None,
    Escape,  // also the device back key
    Space,
    Return,
    Backspace,
    Tab,
    Left,
    Right,
    Up,
    Down,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};

namespace detail {
inline constexpr int kPointerButtons = 3;
struct InputState {
    std::array<bool, kPointerButtons> down{}, held{}, up{};
    Vector2 position;
    std::array<bool, static_cast<int>(KeyCode::Count)> keyDown{}, keyHeld{}, keyUp{};
    bool multiTouch = false;
};
}  // namespace detail

class Input {
public:
    // Pointer: button 0 is the primary pointer; other buttons are mouse-only.
    static bool GetMouseButtonDown(int button = 0) { return Valid(button) && s_.down[button]; }
    static bool GetMouseButton(int button = 0) { return Valid(button) && s_.held[button]; }
    static bool GetMouseButtonUp(int button = 0) { return Valid(button) && s_.up[button]; }
    static Vector2 mousePosition() { return s_.position; }
    static bool GetKeyDown(KeyCode k) { return s_.keyDown[Index(k)]; }
    static bool GetKey(KeyCode k) { return s_.keyHeld[Index(k)]; }
    static bool GetKeyUp(KeyCode k) { return s_.keyUp[Index(k)]; }
    static bool multiTouchEnabled() { return s_.multiTouch; }
    static void SetMultiTouchEnabled(bool on) { s_.multiTouch = on; }

    // Fed by the platform backends and the headless driver, between frames.
    static void Reset() { s_ = {}; }
    static void BeginFrame();
    static void PointerDown(Vector2 position, int button = 0);
    static void PointerMove(Vector2 position);
    static void PointerUp(Vector2 position, int button = 0);
    // The system took the touch away (a call, the app sent to the background): the pointer is
    // no longer held, and no release is reported, so nothing reads it as a tap or a drop.
    static void CancelPointer();
    static void KeyDown(KeyCode k);
    static void KeyUp(KeyCode k);
    // A recorded frame played back: the primary pointer, or a key, reads exactly as it was
    // recorded, whatever a window delivered this frame.
    static void SetPointerState(Vector2 position, bool down, bool held, bool up);
    static void SetKeyState(KeyCode k, bool down, bool held, bool up);

private:
    static constexpr int kButtons = detail::kPointerButtons;
    static bool Valid(int b) { return b >= 0 && b < kButtons; }
    static int Index(KeyCode k) { return static_cast<int>(k); }
    static inline detail::InputState s_{};
};

}  // namespace platform
