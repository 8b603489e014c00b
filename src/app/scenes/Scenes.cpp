#include "Scenes.h"

#include <string>

#include "DemoScene.h"
#include "GameScenes.h"
#include "ManagerTemplates.h"
#include "level/GamePlayManager.h"
#include "level/PieceClasses.h"
#include "meta/settings/SoundButton.h"
#include "platform/core/Engine.h"
#include "services/startup/GameScene.h"

namespace app {

void RegisterGameScenes(platform::Engine& engine, const GameStart& start) {
    // The piece classes must be known before the data manager reads the piece templates.
    RegisterPieceClasses();
    RegisterManagerTemplates();
    // Before any screen is built, so every button of the game clicks.
    SoundButton::GiveEveryButton();
    int next = GameScene::ByIndex::Home;
    if (start.level) {
        GamePlayManager::levelPending = *start.level;
        next = GameScene::ByIndex::Game;
    }
    engine.RegisterScene(GameScene::ByIndex::Logo, std::string(GameScene::ByName::Logo),
                         [next](platform::Scene& scene) { BuildLogoScene(scene, next); });
    engine.RegisterScene(GameScene::ByIndex::Home, std::string(GameScene::ByName::Home),
                         BuildHomeScene);
    engine.RegisterScene(GameScene::ByIndex::Game, std::string(GameScene::ByName::Game),
                         BuildLevelScene);
    engine.RegisterScene(GameScene::ByIndex::Castle, std::string(GameScene::ByName::Castle),
                         BuildCastleScene);
}

void RegisterDemoScenes(platform::Engine& engine) {
    engine.RegisterScene(0, "Demo", [](platform::Scene& scene) { BuildDemoScene(scene); });
}

}  // namespace app
