// The level backdrop: GameBackground covering any view with its pictures unstretched, and the
// level scene keeping its backdrop under the camera on every screen shape and wherever the
// camera goes.

#include <gtest/gtest.h>

#include <cmath>

#include "FinaleFixture.h"
#include "level/BackgroundSkin.h"
#include "level/GameBackground.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Sprites.h"
#include "support/Shots.h"

namespace {

using platform::Rect;

// A backdrop of the meadow pictures: a sky 11.25 x 20 units, a ground strip 4.5 x 1, the
// earth 4.5 x 3, plain earth and the sun.
GameBackground* MakeBackdrop(platform::Scene& scene) {
    platform::Object* root = scene.Create("Backdrop");
    auto* backdrop = root->AddComponent<GameBackground>();
    struct Part {
        const char* name;
        const char* picture;
        float pixelsPerUnit;
        platform::Vector2 pivot;
    };
    for (Part p :
         {Part{"background", "sprites/backgrounds/meadow/background", 96, {0.5f, 0.5f}},
          Part{"sun", "sprites/backgrounds/meadow/sun", 96, {0.5f, 0.5f}},
          Part{"topGround", "sprites/backgrounds/meadow/top_ground", 240, {0.5f, 1}},
          Part{"bottomGround", "sprites/backgrounds/meadow/bottom_ground", 240, {0.5f, 1}}}) {
        auto* sprite = root->CreateChild(p.name)->AddComponent<platform::SpriteRenderer>();
        sprite->sprite = platform::Sprites::Load(p.picture, p.pixelsPerUnit, p.pivot);
        sprite->drawMode = platform::SpriteDrawMode::Tiled;
    }
    root->CreateChild("deepEarth")->AddComponent<platform::ShapeRenderer>();
    return backdrop;
}

// Whether `r`'s left edge lies on the world's tile grid (a tile of `tile` centred on x = 0).
bool OnGrid(const Rect& r, float tile) {
    float k = (r.xMin() + tile / 2) / tile;
    return std::fabs(k - std::round(k)) < 1e-3;
}

// What every covered view must show: unstretched tiles on the fixed grid across the whole
// width, the ground line at the towers' foot, one earth picture tall (no seam), plain earth
// to the bottom, and the sun near the top-right corner.
void ExpectCovers(GameBackground* b, const Rect& view) {
    auto* sky = b->background.Get(b);
    auto* top = b->topGround.Get(b);
    auto* earth = b->bottomGround.Get(b);
    auto* deep = b->deepEarth.Get(b);
    auto* sun = b->sun.Get(b);
    ASSERT_TRUE(sky && top && earth && deep && sun);
    EXPECT_EQ(sky->transform().localScale, platform::Vector3::One()) << "never stretched";
    EXPECT_FLOAT_EQ(sky->size.y, sky->sprite.size().y);
    for (platform::SpriteRenderer* row : {sky, top, earth}) {
        SCOPED_TRACE(row->gameObject()->name);
        Rect r = row->Bounds();
        EXPECT_LE(r.xMin(), view.xMin() + 1e-3);
        EXPECT_GE(r.xMax(), view.xMax() - 1e-3);
        EXPECT_TRUE(OnGrid(r, row->sprite.size().x)) << "left edge " << r.xMin();
    }
    EXPECT_NEAR(top->Bounds().yMax(), GamePlayManager::TOWER_TRANS_Y, 1e-4);
    EXPECT_FLOAT_EQ(earth->size.y, earth->sprite.size().y) << "one picture tall: no seam";
    EXPECT_NEAR(earth->Bounds().yMax(), top->Bounds().yMin(), 1e-4);
    if (view.yMin() < earth->Bounds().yMin()) {
        ASSERT_TRUE(deep->enabled());
        Rect d = Rect::MinMax(deep->transform().GetPosition().x - deep->size.x / 2,
                              deep->transform().GetPosition().y - deep->size.y / 2,
                              deep->transform().GetPosition().x + deep->size.x / 2,
                              deep->transform().GetPosition().y + deep->size.y / 2);
        EXPECT_GT(d.yMax(), earth->Bounds().yMin()) << "no gap under the earth picture";
        EXPECT_LE(d.yMin(), view.yMin());
        EXPECT_LE(d.xMin(), view.xMin());
        EXPECT_GE(d.xMax(), view.xMax());
    }
    // Zoomed, the sun keeps its place and size on the screen.
    float zoom = view.height / (2 * CameraInGame::targetCameraSize);
    platform::Vector3 s = sun->transform().GetPosition();
    EXPECT_NEAR(s.x, view.xMax() - GameBackground::SUN_INSET_X * zoom, 1e-4);
    EXPECT_NEAR(s.y, view.yMax() - GameBackground::SUN_INSET_Y * zoom, 1e-4);
    EXPECT_NEAR(sun->Bounds().width, sun->sprite.size().x * zoom, 1e-4);
}

TEST(Background, FitCoversAnyViewWithUnstretchedPicturesOnAFixedGrid) {
    LevelScene s;
    GameBackground* backdrop = MakeBackdrop(s.harness.scene());
    s.harness.RunFrames(1);
    ASSERT_FLOAT_EQ(backdrop->background.Get(backdrop)->sprite.size().x, 11.25f);
    struct Case {
        const char* name;
        Rect view;
    };
    CameraInGame::targetCameraSize = 10;
    for (Case c : {Case{"9:16 at rest", Rect(-5.625f, -10, 11.25f, 20)},
                   Case{"zoomed in", Rect(-3, -6, 6, 12)},
                   Case{"16:9 at rest", Rect(-5.625f, -10, 35.556f, 20)},
                   Case{"two towers on", Rect(5.375f, -10, 11.25f, 20)},
                   Case{"the finale's zoom far along", Rect(40, -15, 16.875f, 30)}}) {
        SCOPED_TRACE(c.name);
        backdrop->Fit(c.view);
        ExpectCovers(backdrop, c.view);
    }
    // The 9:16 view at rest shows exactly one sky picture, as it was drawn.
    backdrop->Fit(Rect(-5.625f, -10, 11.25f, 20));
    EXPECT_FLOAT_EQ(backdrop->background.Get(backdrop)->size.x, 11.25f);
}

TEST(Background, TheLevelSceneKeepsItsBackdropUnderTheCameraOnEveryShape) {
    struct Case {
        int width, height;
        float cameraSize;
    };
    for (Case c : {Case{1080, 1920, 10}, Case{540, 1170, 12.1875f}, Case{768, 1024, 10},
                   Case{1280, 720, 10}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        LevelScene s;
        platform::RenderSystem::Get().SetScreenSize(c.width, c.height);
        PlayLevelScene(s, 25);
        ASSERT_EQ(s.manager->LstTowerEnemy().size(), 5u);
        EXPECT_FLOAT_EQ(CameraInGame::targetCameraSize, c.cameraSize);
        auto* skins = s.harness.engine().FindFirstObjectOfType<BackgroundSkin>();
        ASSERT_NE(skins, nullptr);
        ASSERT_EQ(skins->skins.size(), 4u);
        for (size_t i = 0; i < skins->skins.size(); ++i)
            EXPECT_EQ(skins->skins[i].background->gameObject()->activeSelf(), i == 0);
        GameBackground* shown = skins->Shown();
        ASSERT_NE(shown, nullptr);
        platform::Camera* camera = platform::Camera::main();
        ASSERT_NE(camera, nullptr);
        ExpectCovers(shown, camera->WorldRect());
        EXPECT_NEAR(shown->topGround.Get(shown)->Bounds().yMax(),
                    s.Tower(1)->transform().GetPosition().y, 1e-3);

        // Far along and zoomed out, as in the finale: the next frame covers that view too.
        camera->transform().SetPosition({60, 0, -10});
        camera->orthographicSize = 1.5f * c.cameraSize;
        s.harness.RunFrames(1);
        ExpectCovers(shown, camera->WorldRect());
    }
}

}  // namespace
