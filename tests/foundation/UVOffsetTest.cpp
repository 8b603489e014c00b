// The texture scrollers: each frame the material's texture offset moves by speed x the
// frame's scaled delta, without wrapping, and a scrolled image draws its picture shifted round.
#include <gtest/gtest.h>

#include <functional>

#include "PictureFixture.h"
#include "foundation/utilities/Extentions.h"
#include "foundation/utilities/ImageUVOffset.h"
#include "foundation/utilities/SpriteRenderUVOffset.h"
#include "platform/core/Harness.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Sprites.h"
#include "platform/screen/Canvas.h"
#include "platform/screen/Image.h"
#include "platform/screen/RectTransform.h"
#include "platform/time/Time.h"

namespace {

using namespace platform;

// A scroller on a new object, and where its target's material is.
struct Scroller {
    const char* name;
    std::function<Material*(Object*, Vector2 speed)> add;
};

const Scroller kScrollers[] = {
    {"ImageUVOffset",
     [](Object* o, Vector2 speed) {
         auto* image = o->AddComponent<Image>();
         o->AddComponent<ImageUVOffset>()->speed = speed;
         return &image->material;
     }},
    {"SpriteRenderUVOffset",
     [](Object* o, Vector2 speed) {
         auto* renderer = o->AddComponent<SpriteRenderer>();
         renderer->sprite = Sprites::Circle();
         o->AddComponent<SpriteRenderUVOffset>()->speed = speed;
         return &renderer->material;
     }},
};

TEST(UVOffsetTest, OffsetMovesBySpeedTimesScaledDeltaWithoutWrapping) {
    for (const Scroller& s : kScrollers) {
        Harness h;
        Material* material = s.add(h.scene().Create("scroll"), {1.5f, -0.25f});
        h.RunFrames(60);  // one second
        EXPECT_NEAR(material->mainTextureOffset.x, 1.5f, 1e-3f) << s.name << ": not wrapped to 0.5";
        EXPECT_NEAR(material->mainTextureOffset.y, -0.25f, 1e-3f) << s.name;

        Time::SetTimeScale(0.5f);
        h.RunFrames(60);
        Time::SetTimeScale(1);
        EXPECT_NEAR(material->mainTextureOffset.x, 2.25f, 1e-3f) << s.name << ": half speed";
        EXPECT_NEAR(material->mainTextureOffset.y, -0.375f, 1e-3f) << s.name;
    }
}

TEST(UVOffsetTest, ScrollersMoveOnlyTheirOwnMaterial) {
    for (const Scroller& s : kScrollers) {
        Harness h;
        Object* moving = h.scene().Create("moving");
        Material* scrolled = s.add(moving, {1, 0});
        Object* still = h.scene().Create("still");
        Material* other = s.add(still, {0, 0});
        h.RunFrames(30);
        EXPECT_NEAR(scrolled->mainTextureOffset.x, 0.5f, 1e-3f) << s.name;
        EXPECT_EQ(other->mainTextureOffset, Vector2()) << s.name;
    }
}

TEST(UVOffsetTest, ScrolledImageDrawsItsPictureShiftedRound) {
    Harness h;
    Screen::SetSize(200, 100);
    Object* root = h.scene().Create("Canvas");
    auto* canvas = root->AddComponent<Canvas>();
    canvas->scaleWithScreenSize = false;  // one unit, one pixel
    Object* band = root->CreateChild("band");
    RectTransform::Of(band)->Stretch();
    auto* image = band->AddComponent<Image>();
    image->sprite = Extentions::byteArrayToSprite(picture_fixture::RedBluePng(8, 8));
    h.RunFrames(1);

    const Color red{1, 0, 0}, blue{0, 0, 1};
    FrameCapture still = RenderSystem::Get().Capture();
    EXPECT_TRUE(still.IsNear(50, 50, red));
    EXPECT_TRUE(still.IsNear(150, 50, blue));

    // Half a picture along: the right half comes round to the left.
    image->material.mainTextureOffset = {2.5f, 0};
    FrameCapture shifted = RenderSystem::Get().Capture();
    EXPECT_TRUE(shifted.IsNear(50, 50, blue));
    EXPECT_TRUE(shifted.IsNear(150, 50, red));
    // A quarter along: red, blue, then red again where the picture comes round.
    image->material.mainTextureOffset = {0.25f, 0};
    FrameCapture quarter = RenderSystem::Get().Capture();
    EXPECT_TRUE(quarter.IsNear(25, 50, red));
    EXPECT_TRUE(quarter.IsNear(75, 50, blue));
    EXPECT_TRUE(quarter.IsNear(175, 50, red));
}

}  // namespace
