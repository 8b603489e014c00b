#pragma once
// The builders of the game's four scenes (0 start-up "Logo", 1 "Home", 2 "Game", 3
// "CastleIII").

namespace platform {
class Scene;
}

namespace app {

// The GameManager with its manager templates, the LoadingManager and the splash.
// `nextScene` is where the launch leads (the home screen unless started into a level).
void BuildLogoScene(platform::Scene& scene, int nextScene);
void BuildHomeScene(platform::Scene& scene);
void BuildLevelScene(platform::Scene& scene);
void BuildCastleScene(platform::Scene& scene);

}  // namespace app
