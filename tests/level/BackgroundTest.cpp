// The level backdrop: GameBackground's sizes and places for a camera, and the level scene
// showing its backdrop fitted to the camera on any screen.

#include <gtest/gtest.h>

#include "FinaleFixture.h"
#include "level/BackgroundSkin.h"
#include "level/GameBackground.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Sprites.h"
#include "support/Shots.h"

namespace {

// A backdrop of the meadow pictures: a sky 20 units tall, a ground strip 1 unit tall.
GameBackground* MakeBackdrop(platform::Scene& scene) {
    // Nothing here hands the children to the backdrop. The tests reach them through its fields
    // background, topGround and bottomGround, which bear the same names as the children.
    platform::Object* root = scene.Create("Backdrop");
    auto* backdrop = root->AddComponent<GameBackground>();
    struct Part {
        const char* name;
        const char* picture;
        float pixelsPerUnit;
    };
    // A sprite's size in units is its pixels divided by pixelsPerUnit, so changing these numbers
    // changes the 20 and 1 unit heights the tests rely on.
    for (Part p : {Part{"background", "sprites/backgrounds/meadow/background", 96},
                   Part{"topGround", "sprites/backgrounds/meadow/top_ground", 240},
                   Part{"bottomGround", "sprites/backgrounds/meadow/bottom_ground", 240}}) {
        auto* sprite = root->CreateChild(p.name)->AddComponent<platform::SpriteRenderer>();
        sprite->sprite = platform::Sprites::Load(p.picture, p.pixelsPerUnit);
        // Tiled drawing repeats the picture over the renderer's size, so a part can be widened
        // without stretching it.
        sprite->drawMode = platform::SpriteDrawMode::Tiled;
    }
    return backdrop;
}

void ExpectVec(platform::Vector3 got, platform::Vector3 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-4) << what;
    EXPECT_NEAR(got.y, want.y, 1e-4) << what;
    EXPECT_NEAR(got.z, want.z, 1e-4) << what;
}

// Size 10 at aspect 0.5625 sees 20 units by 11.25. Four such widths make 45, and the centre at
// 16.875 is one and a half widths along, so the left edge lies at 16.875 - 22.5 = -5.625, the
// view's own left edge. The earth starts at -8 and reaches the view's bottom at -10, hence its
// height of 2.
TEST(Background, ResizeSpansFourScreensAndFillsBelowTheGroundLine) {
    LevelScene s;
    GameBackground* backdrop = MakeBackdrop(s.harness.scene());
    s.harness.RunFrames(1);
    auto* sky = backdrop->background.Get(backdrop);
    auto* top = backdrop->topGround.Get(backdrop);
    auto* bottom = backdrop->bottomGround.Get(backdrop);
    // The expected sky scale rests on this height: twice the camera size divided by 20, so size
    // 12.5 gives 1.25.
    ASSERT_FLOAT_EQ(sky->sprite.size().y, 20);
    ASSERT_FLOAT_EQ(top->sprite.size().y, 1);
    struct Case {
        float size, aspect;
        float width, x, skyScale, bottomHeight;
    };
    for (Case c :
         {Case{10, 0.5625f, 45, 16.875f, 1, 2}, Case{12.5f, 0.45f, 45, 16.875f, 1.25f, 4.5f},
          Case{5, 0.5625f, 22.5f, 8.4375f, 0.5f, -3}}) {
        SCOPED_TRACE(testing::Message() << "size " << c.size << " aspect " << c.aspect);
        backdrop->Resize(c.size, c.aspect);
        EXPECT_NEAR(sky->size.x, c.width, 1e-4);
        // The sky is fitted in two ways: its width through size.x, with scale x left at 1, and its
        // height through scale y, with size.y left at 20.
        EXPECT_NEAR(sky->size.y, 20, 1e-4);
        ExpectVec(sky->transform().localScale, {1, c.skyScale, 1}, "sky scale");
        ExpectVec(sky->transform().localPosition, {c.x, 0, 0}, "sky");
        EXPECT_NEAR(top->size.x, c.width, 1e-4);
        EXPECT_NEAR(top->size.y, 1, 1e-4);
        ExpectVec(top->transform().localPosition, {c.x, -7, 0}, "ground strip");
        EXPECT_NEAR(bottom->size.x, c.width, 1e-4);
        EXPECT_NEAR(bottom->size.y, c.bottomHeight, 1e-4);
        ExpectVec(bottom->transform().localPosition, {c.x, -8, 0}, "earth");
        // No earth is drawn when the view ends above it.
        EXPECT_EQ(bottom->enabled(), c.bottomHeight > 0);
    }
}

// A target size of -1 counts as unset, so Resize falls back to the main camera's 8 and the sky is
// 16 tall. A target of 12 wins over that camera and gives 24.
TEST(Background, ResizeTakesTheLevelCameraSizeElseTheMainCamera) {
    LevelScene s;
    GameBackground* backdrop = MakeBackdrop(s.harness.scene());
    platform::Object* o = s.harness.scene().Create("Main Camera");
    // The tag is what marks this camera as the main one.
    o->tag = "MainCamera";
    o->AddComponent<platform::Camera>()->orthographicSize = 8;
    s.harness.RunFrames(1);
    auto* sky = backdrop->background.Get(backdrop);
    // At this aspect of 0.5625 the expected widths are 16 x 0.5625 x 4 = 36 and 24 x 0.5625 x 4 =
    // 54.
    float aspect = 540.f / 960.f;
    for (auto [target, height] : {std::pair{-1.f, 16.f}, std::pair{12.f, 24.f}}) {
        // The target size is static, shared by every scene, so each pass sets its own value before
        // resizing.
        CameraInGame::targetCameraSize = target;
        backdrop->Resize();
        EXPECT_NEAR(sky->transform().localScale.y * 20, height, 1e-4) << target;
        EXPECT_NEAR(sky->size.x, height * aspect * 4, 1e-3) << target;
    }
}

// The taller screen has aspect 0.45, so the camera grows from 10 to 10 x 0.5625 / 0.45 = 12.5 to
// keep the same width in view.
TEST(Background, LevelSceneShowsItsBackdropFittedToTheCamera) {
    struct Case {
        int width, height;
        float cameraSize;
    };
    for (Case c : {Case{540, 960, 10}, Case{1080, 2400, 12.5f}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        LevelScene s;
        // The screen's shape is set before the level plays, since the camera and the backdrop are
        // fitted to it.
        platform::RenderSystem::Get().SetScreenSize(c.width, c.height);
        PlayLevelScene(s, 25);
        ASSERT_EQ(s.manager->LstTowerEnemy().size(), 5u);
        EXPECT_FLOAT_EQ(CameraInGame::targetCameraSize, c.cameraSize);
        auto* skins = s.harness.engine().FindFirstObjectOfType<BackgroundSkin>();
        ASSERT_NE(skins, nullptr);
        ASSERT_EQ(skins->skins.size(), 4u);
        // Exactly one backdrop may be active, the first in the list; the others stay in the scene
        // switched off.
        for (size_t i = 0; i < skins->skins.size(); ++i)
            EXPECT_EQ(skins->skins[i].background->gameObject()->activeSelf(), i == 0);
        GameBackground* shown = skins->Shown();
        ASSERT_NE(shown, nullptr);
        // The sky is one view tall; the ground strip's top edge is the towers' ground line.
        auto* sky = shown->background.Get(shown);
        EXPECT_NEAR(sky->transform().localScale.y * sky->sprite.size().y, 2 * c.cameraSize, 1e-3);
        auto* top = shown->topGround.Get(shown);
        EXPECT_NEAR(top->Bounds().yMax(), s.Tower(1)->transform().GetPosition().y, 1e-3);
        // One screen shape is enough for the picture, which is taken once the hero has come to
        // rest.
        if (c.width == 540) {
            ASSERT_TRUE(s.harness.RunUntil(
                [&]() { return s.Hero()->STTHero() == HeroMain::Status::IDLE; }, 10));
            shots::Shoot("towerkin_level_shots", "four_tower_level.png");
        }
    }
}

}  // namespace
