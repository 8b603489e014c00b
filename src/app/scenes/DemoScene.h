#pragma once
// The platform demo (`towerkin --demo`): a sky, towers of stretched
// blocks, the hero and an enemy with their power numbers, a bobbing coin with sparkles and a
// dust burst. Other parts of the platform add their own corner of the demo from a file of
// their own with a static DemoPart:
//     static app::DemoPart part("skeleton", [](platform::Scene& scene) { ... });

#include <functional>

namespace platform {
class Scene;
}

namespace app {

using DemoPartBuilder = std::function<void(platform::Scene&)>;

struct DemoPart {
    DemoPart(const char* name, DemoPartBuilder build);
};

void BuildDemoScene(platform::Scene& scene);

}  // namespace app
