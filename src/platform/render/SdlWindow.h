#pragma once
// SdlWindow: the game's window. Opens a resizable, high-DPI aware window with an accelerated
// renderer (software where there is no GPU), vsync when offered; reads the window's events at
// the start of every frame: mouse and the first finger become the one primary pointer (SDL's
// synthetic mouse/touch copies are off, so one tap never fires twice), keys go to Input
// (the device back key reads as Escape), focus, minimise and quit reach the engine.

#include <memory>
#include <string>

#include "platform/core/Engine.h"

namespace platform {

struct WindowOptions {
    int width = 540, height = 960;  // window points
    std::string title = "Towerkin";
    bool resizable = true;
    bool vsync = true;
};

class SdlWindow {
public:
    // The window, or null with the reason in `error` (no display, no video driver).
    static std::unique_ptr<SdlWindow> Open(const WindowOptions& options, std::string* error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Draws the engine's frames into this window and reads its events in the Events phase.
    // Safe if the window goes first: its event step then does nothing.
    void Attach(Engine& engine);

    // Whether presenting waits for the display (otherwise the caller caps the frame rate).
    bool vsync() const;
    bool minimised() const;
    // Minimised, hidden or the app in the background: its frames would not be seen, so none
    // are drawn.
    bool hidden() const;
    // Sleeps until an event arrives for the window, or `seconds` at most.
    void WaitForEvents(double seconds);
    std::string rendererName() const;

    struct State;

private:
    explicit SdlWindow(std::shared_ptr<State> state);
    std::shared_ptr<State> state_;
};

}  // namespace platform
