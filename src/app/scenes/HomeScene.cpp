#include <fmt/format.h>

#include "GameScenes.h"
#include "SceneWidgets.h"
#include "data/DataManager.h"
#include "level/GamePlayManager.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "services/startup/GameScene.h"
#include "services/startup/SceneLoader.h"

namespace app {

using namespace platform;

namespace {

void Load(int sceneIndex) {
    if (SceneLoader* loader = SceneLoader::Instance()) loader->LoadSceneAsyn(sceneIndex);
}

// The saved level, the next one to play (0 when the data manager is not there).
int SavedLevel() {
    return DataManager::HasInstance() ? DataManager::Instance()->PlayerData().Level : 0;
}

}  // namespace

void BuildHomeScene(Scene& scene) {
    AddCamera(scene, Color::FromHex(colors::kSky));
    Object* canvas = AddCanvas(scene, "Home Canvas", 0);
    AddFullPanel(canvas, "Sky", Color::FromHex(colors::kSky));
    AddLabel(canvas, "Title", "Towerkin", 150, 620);

    int level = SavedLevel();
    // Levels count from 0 inside the game and show from 1.
    AddLabel(canvas, "Level", fmt::format("Level {}", level + 1), 120, 120,
             Color::FromHex(colors::kGoldLight));

    AddButton(canvas, "Play", "Play", {520, 180}, -200, Color::FromHex(colors::kGreen), [] {
        GamePlayManager::levelPending = SavedLevel();
        Load(GameScene::ByIndex::Game);
    });
    AddButton(canvas, "Castle", "Castle", {400, 130}, -440, Color::FromHex(colors::kBlue),
              [] { Load(GameScene::ByIndex::Castle); });
}

}  // namespace app
