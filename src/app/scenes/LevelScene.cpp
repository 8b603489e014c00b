#include <fmt/format.h>

#include <string>

#include "GameScenes.h"
#include "SceneWidgets.h"
#include "level/GamePlayManager.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"

namespace app {

using namespace platform;

void BuildLevelScene(Scene& scene) {
    AddCamera(scene, Color::FromHex(colors::kSky));
    scene.Create("GamePlayManager")->AddComponent<GamePlayManager>();

    Object* canvas = AddCanvas(scene, "Game Canvas", 0);
    int level = GamePlayManager::levelPending;
    std::string title = level == GamePlayManager::LevelBonus ? std::string("Bonus level")
                                                             : fmt::format("Level {}", level + 1);
    AddLabel(canvas, "Level", title, 120, 560);
    AddHomeButton(canvas);
}

}  // namespace app
