#include "Scenes.h"

#include "DemoScene.h"
#include "platform/core/Engine.h"

namespace app {

void RegisterScenes(platform::Engine& engine) {
    engine.RegisterScene(0, "Demo", [](platform::Scene& scene) { BuildDemoScene(scene); });
}

}  // namespace app
