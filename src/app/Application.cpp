#include "Application.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>

#include "LevelAutoplay.h"
#include "PhoneEvents.h"
#include "ReplayPlayer.h"
#include "ReplayRecorder.h"
#include "ScreenOpener.h"
#include "platform/audio/Audio.h"
#include "platform/audio/Vibration.h"
#include "platform/core/Engine.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlWindow.h"
#include "platform/sdk/FakeAdMediation.h"
#include "platform/sdk/Settings.h"
#include "platform/system/Assets.h"
#include "platform/system/DataDirectory.h"
#include "platform/system/Log.h"
#include "platform/time/Random.h"
#include "scenes/Scenes.h"
#include "services/ads/GameAds.h"
#include "services/startup/TargetFrameRate.h"

namespace app {

using platform::Log;

namespace {
constexpr double FIXED_STEP = 1.0 / 60.0;
constexpr double DEFAULT_HEADLESS_SECONDS = 10;
// A hidden window's loop runs this often at most when no event arrives.
constexpr double HIDDEN_WAKE_SECONDS = 0.5;
// Rewarded videos the autoplay's player watches to their reward; the rest are closed early.
constexpr double AUTOPLAY_VIDEOS_WATCHED = 0.75;
}  // namespace

int Application::Run() {
    const AppOptions& o = options_;
    platform::Log::SetConsoleLevel(o.logLevel);
    if (!o.dataDir.empty()) platform::DataDirectory::SetOverride(o.dataDir);
    if (!o.assetsDir.empty()) platform::Assets::SetRoot(o.assetsDir);
    if (!o.configFile.empty()) platform::Settings::SetConfigFile(o.configFile);

    // A replay takes its seed, level and screen from its file.
    std::optional<ReplayPlayer> player;
    if (!o.replayFile.empty()) {
        std::string why;
        auto file = ReplayFile::Load(o.replayFile, &why);
        if (!file) {
            Log::Error(fmt::format("[Replay] {}: {}", o.replayFile, why));
            return 2;
        }
        player.emplace(std::move(*file));
    }
    // The autoplay starts at level 0 unless told otherwise.
    const std::optional<int> level =
        player ? player->header().level
               : (o.autoplay && !o.level ? std::optional<int>(0) : o.level);
    uint32_t seed = player ? player->header().seed
                           : o.seed.value_or(static_cast<uint32_t>(
                                 std::chrono::steady_clock::now().time_since_epoch().count()));
    Log::Info(fmt::format("[App] Random seed {}", seed));

    platform::Engine engine;
    platform::Random::InitState(seed);
    // Nobody closes an ad during the autoplay: it closes by itself when a player first could
    // have, the same in a window as headless.
    GameAds::unattended = o.autoplay;
    // The autoplay goes on through the result screens (a recording plays its one level), and
    // there its videos are answered by the scripted ads: each watched or not as the seed
    // decides, so a run repeats and the screens meet a video that was not watched too.
    const bool throughScreens = o.autoplay && o.recordFile.empty();
    if (throughScreens)
        platform::AdMediation::Use(std::make_unique<platform::FakeAdMediation>())
            .DecideRewardedBySeed(seed, AUTOPLAY_VIDEOS_WATCHED);
    if (o.demo)
        RegisterDemoScenes(engine);
    else
        RegisterGameScenes(engine, GameStart{level});

    int width = o.windowWidth, height = o.windowHeight;
    if (player) {
        // The window in points that gives the recorded drawable.
        float dpi = player->header().dpiScale;
        width = std::max(64, static_cast<int>(std::lround(player->header().screenWidth / dpi)));
        height = std::max(64, static_cast<int>(std::lround(player->header().screenHeight / dpi)));
    }
    std::unique_ptr<platform::SdlWindow> window;
    if (!o.headless) {
        std::string why;
        platform::WindowOptions wo;
        wo.width = width;
        wo.height = height;
        window = platform::SdlWindow::Open(wo, &why);
        if (!window) Log::Info(fmt::format("[App] No display ({}); running headless", why));
    }
    auto& render = engine.GetService<platform::RenderSystem>();
    if (window)
        window->Attach(engine);
    else
        render.SetScreenSize(width, height);
    // SDL 2 asks the system for no safe area; a phone port hands its insets in the same way.
    if (o.safeArea) render.SetSafeInsets(*o.safeArea);
    const bool headless = !window;
    // Sound and vibration reach the device only in a window; headless runs use the null
    // device, so tests and CI need no sound card.
    engine.GetService<platform::Audio>().UseBackend(headless ? platform::AudioBackend::Null
                                                             : platform::AudioBackend::Sdl);
    platform::Vibration::UseHaptics(!headless);

    // After the window, so the replay's pointer wins over the window's and the recording
    // holds the window's screen.
    if (player) player->Attach(engine);
    ReplayRecorder recorder;
    if (!o.recordFile.empty()) {
        std::string why;
        if (!recorder.Open(engine, o.recordFile, seed, level, &why)) {
            Log::Error(fmt::format("[Replay] {}: {}", o.recordFile, why));
            return 2;
        }
    }

    double limitSeconds = o.seconds;
    if (headless && !player && !o.autoplay && o.frames == 0 && limitSeconds == 0) {
        limitSeconds = o.shotAt ? *o.shotAt + FIXED_STEP : DEFAULT_HEADLESS_SECONDS;
        Log::Info(fmt::format("[App] Headless run of {:.2f} s", limitSeconds));
    }

    if (!o.open.empty()) ScreenOpener::Create(engine, o.open);
    engine.LoadScene(0);
    bool levelLost = false;
    if (o.autoplay) {
        LevelAutoplay::Options play;
        // The autoplay starts the next level itself, not through the pointer, so a recording
        // could not replay it: a recorded autoplay plays its one level.
        play.nextLevels = throughScreens;
        if (!play.nextLevels) Log::Info("[Autoplay] Recording: only the first level is played");
        play.seed = seed;
        auto print = [](const std::string& line) {
            std::printf("%s\n", line.c_str());
            std::fflush(stdout);
        };
        play.onOutcome = [&levelLost, print](const LevelOutcome& outcome) {
            print(outcome.Describe());
            levelLost |= !outcome.won && !outcome.skipped;
        };
        play.onReceipt = [print](const Receipt& receipt) { print(receipt.Describe()); };
        play.onNote = print;
        // Ends as a quit does, so the game saves what the autoplay won.
        play.onFinished = [&engine] { engine.Quit(); };
        LevelAutoplay::Get().Start(std::move(play));
    }
    bool shotTaken = o.screenshot.empty();
    bool shotFailed = false;
    auto takeShot = [&] {
        shotTaken = true;
        if (render.SaveScreenshot(o.screenshot))
            Log::Info(fmt::format("[App] Screenshot written to {}", o.screenshot));
        else
            shotFailed = true;
    };

    PhoneEvents phoneEvents(o.phoneEvents, window != nullptr);
    int frames = 0;
    double elapsed = 0;
    Uint64 last = SDL_GetPerformanceCounter();
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    while (!engine.quitRequested()) {
        double dt = FIXED_STEP;
        if (player) {
            if (player->Done()) break;
            dt = player->NextDelta();
        } else if (!headless) {
            Uint64 now = SDL_GetPerformanceCounter();
            dt = frames == 0 ? FIXED_STEP : (now - last) / ticksPerSecond;
            last = now;
        }
        Uint64 frameStart = SDL_GetPerformanceCounter();
        if (player)
            player->Step(engine);
        else
            engine.Frame(dt);
        recorder.Capture(dt);
        ++frames;
        elapsed += dt;
        phoneEvents.Step(engine, elapsed);
        if (!shotTaken && o.shotAt && elapsed + 1e-9 >= *o.shotAt) takeShot();
        if (o.frames > 0 && frames >= o.frames) break;
        if (limitSeconds > 0 && elapsed + 1e-9 >= limitSeconds) break;
        if (window && window->hidden() && !player) {
            // Nothing can be seen: sleep until the window hears from the system, waking now
            // and then for one undrawn frame so transfers and timers still move on.
            window->WaitForEvents(HIDDEN_WAKE_SECONDS);
        } else if (!headless) {
            // Held to the frame rate the game asked for (with vsync a frame at the display's
            // rate has no time left over, so only a lower request waits here); a replay in
            // a window keeps the recorded pace.
            double spent = (SDL_GetPerformanceCounter() - frameStart) / ticksPerSecond;
            double rest = (player ? dt : 1.0 / TargetFrameRate::Effective()) - spent;
            if (rest > 0.001) SDL_Delay(static_cast<Uint32>(rest * 1000));
        }
    }
    if (!shotTaken) takeShot();
    if (!engine.quitRequested()) engine.SendApplicationQuit();
    platform::Vibration::Close();
    const bool recordFailed = !o.recordFile.empty() && !recorder.Finish();
    Log::Info(fmt::format("[App] Session ended after {} frames, {:.2f} s", frames, elapsed));
    bool replayFailed = false;
    if (player) {
        Log::Info(fmt::format("[Replay] Played {} of {} recorded frames{}", player->framesPlayed(),
                              player->frameCount(),
                              player->diverged() ? "; the session left its recording" : ""));
        replayFailed = player->diverged();
    }
    return shotFailed || recordFailed || replayFailed || levelLost ? 1 : 0;
}

}  // namespace app
