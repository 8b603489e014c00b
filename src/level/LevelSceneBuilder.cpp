#include "level/LevelSceneBuilder.h"

#include "level/CameraInGame.h"
#include "level/GamePlayManager.h"
#include "level/LevelTemplates.h"
#include "level/TowerCS.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

void BuildLevelScene(platform::Scene& scene) {
    platform::ActivationBatch batch;
    LevelTemplates::Register();

    platform::Object* cameraObject = scene.Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform().localPosition = {0, 0, -10};
    auto* camera = cameraObject->AddComponent<platform::Camera>();
    // The board is drawn at twice the 5-unit reference scale: a 10-unit base size shows the
    // hero's tower and the first enemy tower whole on 9:16, and the least half-width doubles
    // with it so taller phones widen the view instead of cutting the towers.
    camera->orthographicSize = 10;
    camera->backgroundColor = platform::Color::FromHex(0x9fd4f0);
    auto* camInGame = cameraObject->AddComponent<CameraInGame>();
    camInGame->cam = camera;
    camInGame->sizeTargetWith = 2 * 2.8125f;

    platform::Object* background = scene.Create("Background");
    background->transform().localPosition = {8, 0, 5};
    auto* sky = background->AddComponent<platform::SpriteRenderer>();
    sky->drawMode = platform::SpriteDrawMode::Sliced;
    sky->size = {60, 40};
    sky->color = platform::Color::FromHex(0x9fd4f0);
    sky->sortingOrder = -100;

    platform::Object* controller = scene.Create("GamePlayManager");
    auto* manager = controller->AddComponent<GamePlayManager>();
    manager->towerPref = LevelTemplates::Tower();
    manager->camInGame = camInGame;
}
