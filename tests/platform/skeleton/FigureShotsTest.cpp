// The demo hero drawn offscreen from its real art: in two poses, with its ghost trail, and
// inside a canvas. Each picture is checked where the bones are; with TOWERKIN_SHOTS set to a
// folder the pictures are also written there as PNG files to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/core/Harness.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/screen/Canvas.h"
#include "platform/screen/CanvasGroup.h"
#include "platform/screen/Image.h"
#include "platform/screen/RectTransform.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/skeleton/SkeletonRenderer.h"

using namespace platform;

namespace {

// Renders the demo hero offscreen and checks pixels at places computed from its bones, so that no
// reference pictures are needed. SetUp prepares a camera over this plain sky colour, Hero adds a
// figure, and a test runs frames before it captures one. OnBone turns a bone of the current pose
// into a pixel, and a pixel that differs from the sky counts as drawn. Bones must therefore be
// looked up before the figure moves on from the captured frame.
const Color kSky = Color::FromHex(0x7cc8f2);

class FigureShotsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The tests use fixed pixel positions and capture this shared render system, so the size
        // is set before each of them.
        RenderSystem::Get().SetScreenSize(400, 400);
        Object* cam = h.scene().Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform().localPosition = {0, 0.9f, -10};
        camera = cam->AddComponent<Camera>();
        camera->orthographicSize = 1.1f;
        camera->backgroundColor = kSky;
    }

    SkeletonAnimation* Hero(Vector3 at, const char* animation) {
        Object* o = h.scene().Create("hero");
        o->transform().localPosition = at;
        auto* figure = o->AddComponent<SkeletonAnimation>();
        // The names are filled in after the component is added but before any frame runs, so
        // callers must run frames before they read the skeleton.
        figure->skeletonName = "demo_hero";
        figure->initialSkin = "Skin_1";
        figure->initialAnimation = animation;
        o->AddComponent<SkeletonRenderer>();
        return figure;
    }

    // Writes the frame as TOWERKIN_SHOTS/<name>.png when that folder is given.
    static void Keep(const FrameCapture& shot, const std::string& name) {
        const char* folder = std::getenv("TOWERKIN_SHOTS");
        // A variable that is set but empty counts as not given.
        if (!folder || !*folder) return;
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(shot.SavePng((std::filesystem::path(folder) / (name + ".png")).string()));
    }

    // The screen pixel `along` (0..1) the length of a bone.
    Vector2 OnBone(SkeletonAnimation* figure, const char* bone, float along = 0.5f) {
        // The name must belong to a bone of the loaded figure, since the result is used directly.
        const Bone* b = figure->skeleton().FindBone(bone);
        // The bone's transform is relative to the figure, so it is applied first and the figure's
        // own placement second.
        Affine world = figure->FigureToWorld() * b->world;
        // A bone extends along its own x axis: 0 is its joint, 1 its tip, and the default 0.5 its
        // middle.
        Vector3 p = world.Apply(Vector3{b->data->length * along, 0, 0});
        return camera->WorldToScreen(p);
    }

    void ExpectDrawnAtBones(const FrameCapture& shot, SkeletonAnimation* figure) {
        for (const char* bone : {"torso", "head", "shin_front", "thigh_back", "lower_arm_front"}) {
            Vector2 p = OnBone(figure, bone);
            // Only the difference from the sky is tested, so any colour of the art passes and
            // changed art does not break the test.
            EXPECT_FALSE(shot.IsNear(static_cast<int>(p.x), static_cast<int>(p.y), kSky, 0.08f))
                << bone << " at " << p.x << ", " << p.y;
        }
    }

    static int ChangedPixels(const FrameCapture& shot, Color background = kSky) {
        int n = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (!shot.IsNear(x, y, background, 0.03f)) ++n;
        return n;
    }

    Harness h;
    // Points at a component of the harness scene, so the scene owns it and it is not deleted here.
    Camera* camera = nullptr;
};

TEST_F(FigureShotsTest, TwoPosesAreDrawnWhereTheirBonesAre) {
    SkeletonAnimation* figure = Hero({0, 0, 0}, "idle");
    h.RunFor(0.3);
    FrameCapture idle = RenderSystem::Get().Capture();
    Keep(idle, "hero_idle");
    ExpectDrawnAtBones(idle, figure);

    figure->SetAnimation(0, "attack", false);
    h.RunFor(0.18);  // the sword raised high
    FrameCapture attack = RenderSystem::Get().Capture();
    Keep(attack, "hero_attack");
    ExpectDrawnAtBones(attack, figure);
    Vector2 blade = OnBone(figure, "weapon");
    EXPECT_FALSE(attack.IsNear(static_cast<int>(blade.x), static_cast<int>(blade.y), kSky, 0.08f));
    // Screen y grows upwards, so greater means higher. Position 0 is the weapon bone's joint,
    // where the hand holds it.
    EXPECT_GT(OnBone(figure, "weapon", 0).y, OnBone(figure, "head").y)
        << "the wind-up lifts the sword hand over the head";
}

TEST_F(FigureShotsTest, GhostTrailLiesBehindAMovingFigure) {
    SkeletonAnimation* figure = Hero({-0.7f, 0, 0}, "run");
    figure->ghost.SetEnabled(true);
    figure->ghost.color = Color::FromHex(0xbfe8ff, 0.6f);  // tinted, so a ghost over it would show
    // 24 steps of 0.03 move the hero by 0.72, from -0.7 to about 0.02. One frame runs after each
    // step, so the ghosts are left at different places.
    for (int i = 0; i < 24; ++i) {
        figure->transform().localPosition.x += 0.03f;
        h.RunFrames(1);
    }
    // Without several ghosts the comparison below would prove nothing, so the test stops here.
    ASSERT_GT(figure->ghost.ghostCount(), 2);
    FrameCapture shot = RenderSystem::Get().Capture();
    Keep(shot, "hero_ghost_trail");
    ExpectDrawnAtBones(shot, figure);
    // Without the ghosts fewer pixels change, and the figure itself looks the same: its
    // ghosts lie behind it.
    figure->ghost.Clear();
    // Captured without running another frame: pose and position stay the same, and only the ghosts
    // differ between the two pictures.
    FrameCapture plain = RenderSystem::Get().Capture();
    EXPECT_GT(ChangedPixels(shot), ChangedPixels(plain) + 400);
    Vector2 torso = OnBone(figure, "torso");
    // Compared exactly, without a tolerance: even a faint tinted ghost in front of the torso would
    // change this pixel.
    EXPECT_EQ(shot.PixelAt(static_cast<int>(torso.x), static_cast<int>(torso.y)),
              plain.PixelAt(static_cast<int>(torso.x), static_cast<int>(torso.y)));
}

TEST_F(FigureShotsTest, FigureInsideACanvasPanel) {
    Object* canvasObject = h.scene().Create("Canvas");
    // The reference resolution equals the screen size, so one canvas unit is one pixel. The
    // centred panel of 220 by 300 then covers 200 - 110 = 90 to 310 across and 200 - 150 = 50 to
    // 350 upwards.
    canvasObject->AddComponent<Canvas>()->referenceResolution = {400, 400};
    Object* panel = canvasObject->CreateChild("panel");
    RectTransform* panelRect = RectTransform::Of(panel);
    panelRect->SetSizeDelta({220, 300});
    panel->AddComponent<Image>()->color = Color::FromHex(0x1b3a5c);
    panel->AddComponent<CanvasGroup>()->alpha = 0.9f;
    Object* hero = panel->CreateChild("hero");
    RectTransform* heroRect = RectTransform::Of(hero);
    heroRect->Stretch();
    // The offsets pull the stretched rectangle in by 10 on each side, which leaves 200 by 280 for
    // the figure.
    heroRect->SetOffsetMin({10, 10});
    heroRect->SetOffsetMax({-10, -10});
    auto* figure = hero->AddComponent<SkeletonAnimation>();
    figure->skeletonName = "demo_hero";
    figure->initialAnimation = "win";
    hero->AddComponent<SkeletonGraphic>()->sizing = SkeletonGraphic::Sizing::Fit;
    h.RunFor(0.25);

    FrameCapture shot = RenderSystem::Get().Capture();
    Keep(shot, "hero_in_canvas");
    // The panel spans x 90..310, y 50..350; the fitted figure stands inside it.
    const Color panelColor = Color::Lerp(kSky, Color::FromHex(0x1b3a5c), 0.9f);
    // Every second pixel is read in both directions, 110 * 150 = 16500 samples, so the limit of
    // 500 asks for about 3 percent of the panel.
    int figurePixels = 0;
    for (int y = 50; y < 350; y += 2)
        for (int x = 90; x < 310; x += 2)
            if (!shot.IsNear(x, y, panelColor, 0.08f)) ++figurePixels;
    EXPECT_GT(figurePixels, 500);
    // The three points lie 10 pixels outside the left, right and lower edges, so a panel or figure
    // reaching past them is noticed.
    EXPECT_TRUE(shot.IsNear(80, 200, kSky, 0.05f)) << "nothing beside the panel";
    EXPECT_TRUE(shot.IsNear(320, 200, kSky, 0.05f));
    EXPECT_TRUE(shot.IsNear(200, 40, kSky, 0.05f)) << "nor under it";
}

}  // namespace
