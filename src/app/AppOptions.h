#pragma once
// The command line of the game: what to run, for how long, where data and assets live.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/AppLifecycle.h"
#include "platform/render/Screen.h"
#include "platform/system/Log.h"

namespace app {

struct AppOptions {
    bool headless = false;
    int frames = 0;                // 0: no frame limit
    double seconds = 0;            // 0: no time limit
    std::string screenshot;        // PNG written during the run, when set
    std::optional<double> shotAt;  // seconds into the run; unset: at the end
    std::string dataDir, assetsDir, configFile;
    std::optional<uint32_t> seed;
    int windowWidth = 540, windowHeight = 960;
    // --safe-area L,T,R,B: a phone's notch and corners simulated, in drawable pixels.
    std::optional<platform::ScreenInsets> safeArea;
    // --phone-event NAME@S: what a phone's system would send, at S seconds into the run.
    struct PhoneEvent {
        std::vector<platform::AppEvent> events;  // "background" is a will- and a did- notice
        double at = 0;
    };
    std::vector<PhoneEvent> phoneEvents;
    std::optional<int> level;
    bool autoplay = false;
    std::string recordFile;  // --record: the session is written here, frame by frame
    std::string replayFile;  // --replay: the session is played from here
    bool demo = false;       // scene 0 is the platform demo instead of the game
    std::string open;        // --open: the screen opened once the launch reaches home
    // What reaches stderr: information and above unless --verbose or --log-level says otherwise.
    platform::LogLevel logLevel = platform::LogLevel::Info;
    bool help = false;
};

// The options, or nullopt with a one-line reason in `error`.
std::optional<AppOptions> ParseOptions(const std::vector<std::string>& args, std::string* error);
const char* UsageText();

}  // namespace app
