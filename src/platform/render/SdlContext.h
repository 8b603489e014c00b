#pragma once
// The SDL objects a renderer draws with: a window and its renderer, or an offscreen surface
// and its software renderer. Freed together when the last holder lets go.
// Internal to the SDL backend.

#include <SDL.h>

#include <string>

namespace platform {

struct SdlContext {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* surface = nullptr;  // offscreen target, when there is no window
    std::string rendererName;
    bool hidden = false;  // the window is minimised or hidden: frames drawn would not be seen

    SdlContext() = default;
    SdlContext(const SdlContext&) = delete;
    SdlContext& operator=(const SdlContext&) = delete;
    ~SdlContext() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        if (window) SDL_DestroyWindow(window);
    }
};

}  // namespace platform
