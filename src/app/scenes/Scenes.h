#pragma once
// The scenes of a session, registered with the engine before it starts: the game's four
// (0 start-up, 1 home, 2 level, 3 castle), or the platform demo as scene 0.

#include <optional>

namespace platform {
class Engine;
}

namespace app {

struct GameStart {
    // Straight into this level after the launch, instead of the home screen.
    std::optional<int> level;
};

// Also registers the builders of the manager templates the start-up scene creates.
void RegisterGameScenes(platform::Engine& engine, const GameStart& start = {});
void RegisterDemoScenes(platform::Engine& engine);

}  // namespace app
