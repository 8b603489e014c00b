#pragma once
// Builds the level scene: camera, background, the level controller with its tower template.

namespace platform {
class Scene;
}

void BuildLevelScene(platform::Scene& scene);
