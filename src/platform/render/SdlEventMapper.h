#pragma once
// SdlEventMapper: turns SDL events into what the engine sees. Mouse and the first finger down
// become the one primary pointer (in drawable pixels, origin bottom-left); whichever holds it
// first keeps it until it lets go, so touch and mouse never both act; mouse events SDL made
// from touches are dropped (and SDL is told not to make them); keys go to Input, with the
// device back key read as Escape; focus and quit reach the engine, and minimise and the phone's
// life-cycle notices reach AppLifecycle.
// Internal to the SDL backend; kept apart from the window so it can be tested without one.

#include <SDL.h>

#include "platform/core/Engine.h"

namespace platform {

class SdlEventMapper {
public:
    // The window's size in points and its drawable's in pixels (they differ on high-DPI screens).
    struct Geometry {
        int windowWidth = 1, windowHeight = 1;
        int drawableWidth = 1, drawableHeight = 1;
    };

    // Returns true when the event changed the window's size.
    bool Handle(const SDL_Event& e, Engine& engine, const Geometry& g);
    bool minimised() const { return minimised_; }
    // Minimised or hidden: nothing the window draws can be seen.
    bool hidden() const { return minimised_ || hidden_; }

private:
    void ReleasePointer();
    bool minimised_ = false;
    bool mouseDown_ = false;  // the left button holds the pointer
    bool hidden_ = false;
    bool fingerDown_ = false;
    SDL_FingerID primaryFinger_ = 0;
};

}  // namespace platform
