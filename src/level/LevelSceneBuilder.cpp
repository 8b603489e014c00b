#include "level/LevelSceneBuilder.h"

#include <fmt/format.h>

#include "level/BackgroundSkin.h"
#include "level/CameraInGame.h"
#include "level/CastleCS.h"
#include "level/CastleTemplates.h"
#include "level/GamePlayFinal.h"
#include "level/GamePlayManager.h"
#include "level/HeroFallCamera.h"
#include "level/LevelTemplates.h"
#include "level/TowerBreck.h"
#include "level/TowerCS.h"
#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Sprites.h"
#include "ui/kit/Palette.h"

namespace {

// Where the view's middle stands: this far below the board's middle, the tower bases stand
// above the HUD's bottom buttons and the banner under them on a 9:16 phone.
constexpr float VIEW_Y = -1.4f;

// The backdrops, one per skin, with the colour at the foot of their earth picture and whether
// their sky has a sun (or moon) picture.
struct Backdrop {
    const char* folder;
    uint32_t deepEarth;
    bool sun;
};
constexpr Backdrop BACKDROPS[] = {{"meadow", 0x64402b, true},
                                  {"desert", 0x93603e, true},
                                  {"snow", 0x6f6786, false},
                                  {"night", 0x171d3f, true}};
// Sky pictures are 1920 px tall: one fills the view of the 10-unit base size. The ground strip
// is 240 px: one unit high, its top edge on the ground line.
constexpr float SKY_PIXELS_PER_UNIT = 1920.f / 20;
constexpr float GROUND_PIXELS_PER_UNIT = 240;

platform::SpriteRenderer* AddPicture(platform::Object* parent, const char* name,
                                     const std::string& picture, float pixelsPerUnit,
                                     platform::Vector2 pivot, int order,
                                     platform::SpriteDrawMode mode) {
    platform::Object* o = parent->CreateChild(name);
    auto* sprite = o->AddComponent<platform::SpriteRenderer>();
    sprite->sprite = platform::Sprites::Load(picture, pixelsPerUnit, pivot);
    sprite->drawMode = mode;
    sprite->sortingOrder = order;
    return sprite;
}

BackgroundSkin* BuildBackground(platform::Scene& scene) {
    platform::Object* root = scene.Create("Background");
    auto* skins = root->AddComponent<BackgroundSkin>();
    constexpr auto TILED = platform::SpriteDrawMode::Tiled;
    for (Backdrop b : BACKDROPS) {
        std::string base = fmt::format("sprites/backgrounds/{}/", b.folder);
        platform::Object* backdrop = root->CreateChild(b.folder);
        auto* background = backdrop->AddComponent<GameBackground>();
        AddPicture(backdrop, "background", base + "background", SKY_PIXELS_PER_UNIT, {0.5f, 0.5f},
                   -100, TILED);
        if (b.sun)
            AddPicture(backdrop, "sun", base + "sun", SKY_PIXELS_PER_UNIT, {0.5f, 0.5f}, -98,
                       platform::SpriteDrawMode::Simple);
        AddPicture(backdrop, "bottomGround", base + "bottom_ground", GROUND_PIXELS_PER_UNIT,
                   {0.5f, 1}, -95, TILED);
        AddPicture(backdrop, "topGround", base + "top_ground", GROUND_PIXELS_PER_UNIT, {0.5f, 1},
                   -94, TILED);
        // Plain earth under the earth picture, as far down and across as the view reaches.
        auto* earth = backdrop->CreateChild("deepEarth")->AddComponent<platform::ShapeRenderer>();
        earth->shape = platform::ShapeKind::RoundedRect;
        earth->cornerRadius = 0;
        earth->color = platform::Color::FromHex(b.deepEarth);
        earth->sortingOrder = -99;
        backdrop->SetActive(false);
        skins->skins.push_back({background});
    }
    skins->currentSkin = 0;
    return skins;
}

GamePlayFinal* BuildFinale(platform::Scene& scene, CameraInGame* camInGame) {
    platform::Object* o = scene.Create("GamePlayFinal");
    auto* sound = o->AddComponent<platform::AudioSource>();
    sound->playOnAwake = false;
    sound->loop = true;
    if (platform::Engine::HasCurrent())
        sound->clip =
            platform::Engine::Current().GetService<platform::Audio>().LoadClip("sounds/grow");
    auto* finale = o->AddComponent<GamePlayFinal>();
    finale->camingame = camInGame;
    finale->towerBreackPref = CastleTemplates::Breck();
    finale->towerSpPref = CastleTemplates::FinaleTower();
    // A quick swell past full size that settles back.
    finale->ease = platform::AnimationCurve({{0, 0, 0, 2}, {0.7f, 1.08f, 0, 0}, {1, 1, 0, 0}});
    return finale;
}

}  // namespace

void BuildLevelScene(platform::Scene& scene) {
    platform::ActivationBatch batch;
    LevelTemplates::Register();
    CastleTemplates::Register();
    // Thrown figures land on the ground the towers stand on.
    platform::Physics2D::SetGroundHeight(GamePlayManager::TOWER_TRANS_Y);

    platform::Object* cameraObject = scene.Create("Main Camera");
    cameraObject->tag = "MainCamera";
    // The view stands a little low, so the board stands clear of the HUD's bottom buttons and
    // the banner under them.
    cameraObject->transform().localPosition = {0, VIEW_Y, -10};
    auto* camera = cameraObject->AddComponent<platform::Camera>();
    // The board is drawn at twice the 5-unit reference scale: a 10-unit base size shows the
    // hero's tower and the first enemy tower whole on 9:16, and the least half-width doubles
    // with it so taller phones widen the view instead of cutting the towers.
    camera->orthographicSize = 10;
    // The sky's top colour, for views that reach above the backdrop (previews, the finale).
    camera->backgroundColor = platform::Color::FromHex(Palette::SKY);
    auto* camInGame = cameraObject->AddComponent<CameraInGame>();
    camInGame->cam = camera;
    camInGame->sizeTargetWith = 2 * 2.8125f;
    cameraObject->AddComponent<HeroFallCamera>();

    BackgroundSkin* background = BuildBackground(scene);
    GamePlayFinal* finale = BuildFinale(scene, camInGame);

    platform::Object* controller = scene.Create("GamePlayManager");
    auto* manager = controller->AddComponent<GamePlayManager>();
    manager->backgroundSkin = background;
    manager->gamePlayFinal = finale;
    manager->towerPref = LevelTemplates::Tower();
    manager->prefCastle = CastleTemplates::Castle();
    manager->camInGame = camInGame;
}
