#pragma once
// The framework's own static game manager: a process-wide "initialised" flag and the way to
// end the application. The game's GameManager (global namespace) does not use it.

namespace Vesko::Engine {

class GameManager {
public:
    GameManager() = delete;

    static inline bool Initialized = false;

    // Sets Initialized once; later calls change nothing.
    static void Initialize();
    // Asks the platform to end the application after the current frame.
    static void Quit();
};

}  // namespace Vesko::Engine
