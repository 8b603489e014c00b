#include "Application.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "platform/audio/Audio.h"
#include "platform/audio/Vibration.h"
#include "platform/core/Engine.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlWindow.h"
#include "platform/sdk/Settings.h"
#include "platform/system/Assets.h"
#include "platform/system/DataDirectory.h"
#include "platform/system/Log.h"
#include "platform/time/Random.h"
#include "scenes/Scenes.h"
#include "services/startup/TargetFrameRate.h"

namespace app {

using platform::Log;

namespace {
constexpr double kFixedStep = 1.0 / 60.0;
constexpr double kDefaultHeadlessSeconds = 10;
}  // namespace

int Application::Run() {
    const AppOptions& o = options_;
    if (!o.dataDir.empty()) platform::DataDirectory::SetOverride(o.dataDir);
    if (!o.assetsDir.empty()) platform::Assets::SetRoot(o.assetsDir);
    if (!o.configFile.empty()) platform::Settings::SetConfigFile(o.configFile);
    if (o.autoplay)
        Log::Info("[App] --autoplay is accepted; the level solver is not part of this build yet");

    uint32_t seed = o.seed.value_or(
        static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    Log::Info(fmt::format("[App] Random seed {}", seed));

    platform::Engine engine;
    platform::Random::InitState(seed);
    if (o.demo)
        RegisterDemoScenes(engine);
    else
        RegisterGameScenes(engine, GameStart{o.level});

    std::unique_ptr<platform::SdlWindow> window;
    if (!o.headless) {
        std::string why;
        platform::WindowOptions wo;
        wo.width = o.windowWidth;
        wo.height = o.windowHeight;
        window = platform::SdlWindow::Open(wo, &why);
        if (!window) Log::Info(fmt::format("[App] No display ({}); running headless", why));
    }
    auto& render = engine.GetService<platform::RenderSystem>();
    if (window)
        window->Attach(engine);
    else
        render.SetScreenSize(o.windowWidth, o.windowHeight);
    const bool headless = !window;
    // Sound and vibration reach the device only in a window; headless runs use the null
    // device, so tests and CI need no sound card.
    engine.GetService<platform::Audio>().UseBackend(headless ? platform::AudioBackend::Null
                                                             : platform::AudioBackend::Sdl);
    platform::Vibration::UseHaptics(!headless);

    double limitSeconds = o.seconds;
    if (headless && o.frames == 0 && limitSeconds == 0) {
        limitSeconds = o.shotAt ? *o.shotAt + kFixedStep : kDefaultHeadlessSeconds;
        Log::Info(fmt::format("[App] Headless run of {:.2f} s", limitSeconds));
    }

    engine.LoadScene(0);
    bool shotTaken = o.screenshot.empty();
    bool shotFailed = false;
    auto takeShot = [&] {
        shotTaken = true;
        if (render.SaveScreenshot(o.screenshot))
            Log::Info(fmt::format("[App] Screenshot written to {}", o.screenshot));
        else
            shotFailed = true;
    };

    int frames = 0;
    double elapsed = 0;
    Uint64 last = SDL_GetPerformanceCounter();
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    while (!engine.quitRequested()) {
        double dt = kFixedStep;
        if (!headless) {
            Uint64 now = SDL_GetPerformanceCounter();
            dt = frames == 0 ? kFixedStep : (now - last) / ticksPerSecond;
            last = now;
        }
        Uint64 frameStart = SDL_GetPerformanceCounter();
        engine.Frame(dt);
        ++frames;
        elapsed += dt;
        if (!shotTaken && o.shotAt && elapsed + 1e-9 >= *o.shotAt) takeShot();
        if (o.frames > 0 && frames >= o.frames) break;
        if (limitSeconds > 0 && elapsed + 1e-9 >= limitSeconds) break;
        if (!headless) {
            // Held to the frame rate the game asked for (with vsync a frame at the display's
            // rate has no time left over, so only a lower request waits here).
            double spent = (SDL_GetPerformanceCounter() - frameStart) / ticksPerSecond;
            double rest = 1.0 / TargetFrameRate::Effective() - spent;
            if (rest > 0.001) SDL_Delay(static_cast<Uint32>(rest * 1000));
        }
    }
    if (!shotTaken) takeShot();
    if (!engine.quitRequested()) engine.SendApplicationQuit();
    platform::Vibration::Close();
    Log::Info(fmt::format("[App] Session ended after {} frames, {:.2f} s", frames, elapsed));
    return shotFailed ? 1 : 0;
}

}  // namespace app
