#pragma once
// The scene builders by index (0 start-up, 1 home, 2 level, 3 castle), registered with the
// engine at start-up. Until the game's own scenes exist, scene 0 is the platform demo.

namespace platform {
class Engine;
}

namespace app {

void RegisterScenes(platform::Engine& engine);

}  // namespace app
