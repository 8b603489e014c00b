#include "platform/render/SdlWindow.h"

#include <SDL.h>

#include <filesystem>

#include "platform/core/AppLifecycle.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlContext.h"
#include "platform/render/SdlEventMapper.h"
#include "platform/render/SdlRenderer.h"
#include "platform/system/Log.h"

namespace platform {

struct SdlWindow::State {
    std::shared_ptr<SdlContext> ctx;
    SdlEventMapper events;
    bool vsync = false;
    // Null until Attach and again once the window is destroyed; Pump and UpdateScreenSize do
    // nothing while it is null.
    Engine* engine = nullptr;

    void Pump();
    void UpdateScreenSize();
    SdlEventMapper::Geometry Geometry() const;
};

namespace {

// A real display, not the dummy or offscreen drivers used by headless runs.
bool HasRealDisplay(std::string* why) {
    // SDL returns null here until the video subsystem is up, so this has to run after
    // SDL_InitSubSystem.
    const char* driver = SDL_GetCurrentVideoDriver();
    std::string name = driver ? driver : "";
    if (name.empty() || name == "dummy" || name == "offscreen" || name == "evdev") {
        if (why) *why = "video driver \"" + (name.empty() ? std::string("none") : name) + "\"";
        return false;
    }
    return true;
}

// Whether drawing through the graphics library can reach a graphics device. A Linux machine
// without one (a server, a virtual display) would get a software emulation of it, which
// loads a shader compiler and keeps a second copy of every texture: well over 100 MB for
// what SDL's own software renderer draws the same. Elsewhere there is always a device.
bool HasGraphicsDevice() {
#if defined(__linux__)
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        std::string name = entry.path().filename().string();
        if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return true;
    }
    return false;
#else
    return true;
#endif
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowOptions& options, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return std::unique_ptr<SdlWindow>();
    };
    // One tap must not also arrive as a mouse click, nor a click as a touch.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
#if defined(__linux__)
    // Without a display server SDL would probe (and complain about) each driver in turn.
    if (!SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY"))
        return fail("neither DISPLAY nor WAYLAND_DISPLAY is set");
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail(SDL_GetError());
    std::string why;
    if (!HasRealDisplay(&why)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return fail(why);
    }

    auto state = std::make_shared<State>();
    state->ctx = std::make_shared<SdlContext>();
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (options.resizable ? SDL_WINDOW_RESIZABLE : 0);
    state->ctx->window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         options.width, options.height, flags);
    if (!state->ctx->window) return fail(SDL_GetError());

    Uint32 vsyncFlag = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    // A renderer named in SDL_RENDER_DRIVER is always tried, device or not.
    bool driverNamed = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    if (driverNamed || HasGraphicsDevice()) {
        state->ctx->renderer =
            SDL_CreateRenderer(state->ctx->window, -1, SDL_RENDERER_ACCELERATED | vsyncFlag);
    } else {
        Log::Info("[Render] No graphics device; drawing in software");
        // Else SDL opens a trial graphics context to choose how to show the window's pixels,
        // which loads the emulation all the same.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        state->ctx->renderer =
            SDL_CreateRenderer(state->ctx->window, -1, SDL_RENDERER_SOFTWARE | vsyncFlag);
    }
    if (!state->ctx->renderer) {
        Log::Info(fmt::format("[Render] No accelerated renderer ({}); drawing in software",
                              SDL_GetError()));
        state->ctx->renderer = SDL_CreateRenderer(state->ctx->window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!state->ctx->renderer) return fail(SDL_GetError());
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(state->ctx->renderer, &info);
    state->ctx->rendererName = info.name ? info.name : "unknown";
    state->vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    Log::Info(fmt::format("[Render] Window {} x {} with the {} renderer{}", options.width,
                          options.height, state->ctx->rendererName, state->vsync ? ", vsync" : ""));
    return std::unique_ptr<SdlWindow>(new SdlWindow(std::move(state)));
}

SdlWindow::SdlWindow(std::shared_ptr<State> state) : state_(std::move(state)) {}

SdlWindow::~SdlWindow() {
    // The engine's backend may still hold the renderer; the context goes with the last holder.
    state_->engine = nullptr;
}

void SdlWindow::Attach(Engine& engine) {
    state_->engine = &engine;
    engine.GetService<RenderSystem>().SetBackend(std::make_unique<SdlRenderer>(state_->ctx));
    state_->UpdateScreenSize();
    // A strong capture would keep State, and with it the context, alive for as long as the engine
    // keeps the step.
    std::weak_ptr<State> weak = state_;
    engine.AddStep(Phase::Events, [weak] {
        if (auto s = weak.lock()) s->Pump();
    });
}

bool SdlWindow::vsync() const {
    return state_->vsync;
}
bool SdlWindow::minimised() const {
    return state_->events.minimised();
}
std::string SdlWindow::rendererName() const {
    return state_->ctx->rendererName;
}

// The renderer's output is measured in pixels and the window in points; on a high-DPI display the
// two differ.
SdlEventMapper::Geometry SdlWindow::State::Geometry() const {
    SdlEventMapper::Geometry g;
    SDL_GetRendererOutputSize(ctx->renderer, &g.drawableWidth, &g.drawableHeight);
    SDL_GetWindowSize(ctx->window, &g.windowWidth, &g.windowHeight);
    return g;
}

void SdlWindow::State::UpdateScreenSize() {
    SdlEventMapper::Geometry g = Geometry();
    // An empty drawable leaves the last valid size in place.
    if (g.drawableWidth <= 0 || g.drawableHeight <= 0 || !engine) return;
    RenderSystem& rs = engine->GetService<RenderSystem>();
    rs.SetScreenSize(g.drawableWidth, g.drawableHeight);
    // A 540 point wide window with a 1080 pixel drawable gives a scale of 2.
    rs.SetDpiScale(g.windowWidth > 0 ? static_cast<float>(g.drawableWidth) / g.windowWidth : 1.f);
}

void SdlWindow::State::Pump() {
    if (!engine) return;
    SdlEventMapper::Geometry g = Geometry();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (events.Handle(e, *engine, g)) {
            UpdateScreenSize();
            g = Geometry();
        }
    }
    ctx->hidden = events.hidden();
}

bool SdlWindow::hidden() const {
    Engine* engine = state_->engine;
    return state_->events.hidden() || (engine && engine->GetService<AppLifecycle>().inBackground());
}

void SdlWindow::WaitForEvents(double seconds) {
    SDL_WaitEventTimeout(nullptr, static_cast<int>(seconds * 1000));
}

}  // namespace platform
