#pragma once
// The game's session: sets up data and assets folders, the engine and its scenes, a window
// (or a headless screen when there is no display or --headless asks for one), then runs the
// frame loop: real time in a window, fixed 1/60 s steps headless. It can record the session
// (--record), play a recording back instead of the player (--replay), or let the level solver
// play (--autoplay).

#include "AppOptions.h"

namespace app {

class Application {
public:
    explicit Application(AppOptions options) : options_(std::move(options)) {}
    // Runs the session to its end; the process exit code.
    int Run();

private:
    AppOptions options_;
};

}  // namespace app
