// Screens drawn offscreen with the software renderer and checked pixel by pixel: filled
// images, a label's bounds, masks, the hole of a dimming layer, group alpha and sorting.
#include "ScreenFixture.h"
#include "platform/render/Fonts.h"
#include "platform/render/RenderSystem.h"
#include "platform/screen/CanvasGroup.h"
#include "platform/screen/HoleMask.h"
#include "platform/screen/Mask.h"
#include "platform/screen/Text.h"

namespace platform::testing {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};

class DrawnScreenTest : public ScreenFixture {
protected:
    // A 540 x 960 window: the canvas is at half scale, one pixel is two units.
    void SetUp() override { canvas_ = MakeCanvas(540, 960); }
    FrameCapture Shot() {
        h_.RunFrames(1);
        FrameCapture shot = RenderSystem::Get().Capture();
        EXPECT_FALSE(shot.empty());
        return shot;
    }
    Canvas* canvas_ = nullptr;
};

TEST_F(DrawnScreenTest, FilledImageShowsAQuarter) {
    // 400 x 400 units: pixels 170..370 across, 380..580 up.
    Image* bar = ImageAt(canvas_, "bar", At({0, 0}, {400, 400}), kRed);
    bar->type = ImageType::Filled;
    bar->fillMethod = FillMethod::Horizontal;
    bar->fillAmount = 0.25f;
    FrameCapture shot = Shot();
    EXPECT_TRUE(shot.IsNear(175, 480, kRed));
    EXPECT_TRUE(shot.IsNear(215, 480, kRed));
    EXPECT_TRUE(shot.IsNear(225, 480, kBlack)) << "past the quarter";
    EXPECT_TRUE(shot.IsNear(360, 480, kBlack));

    bar->fillOrigin = 1;  // from the right
    shot = Shot();
    EXPECT_TRUE(shot.IsNear(365, 480, kRed));
    EXPECT_TRUE(shot.IsNear(315, 480, kBlack));

    // A clock-wise quarter from the top: the upper-right quadrant.
    bar->fillMethod = FillMethod::Radial360;
    bar->fillOrigin = 2;
    shot = Shot();
    EXPECT_TRUE(shot.IsNear(320, 530, kRed));
    EXPECT_TRUE(shot.IsNear(220, 530, kBlack)) << "upper left";
    EXPECT_TRUE(shot.IsNear(320, 430, kBlack)) << "lower right";
    bar->fillClockwise = false;
    shot = Shot();
    EXPECT_TRUE(shot.IsNear(220, 530, kRed));
    EXPECT_TRUE(shot.IsNear(320, 530, kBlack));

    bar->fillAmount = 0;
    shot = Shot();
    EXPECT_TRUE(shot.IsNear(220, 530, kBlack)) << "nothing at 0";
}

TEST_F(DrawnScreenTest, SlicedImageKeepsItsBorderAndPreserveAspectFits) {
    // A 64-pixel picture with a 16-pixel border, at 100 pixels per unit: 16 canvas units.
    Sprite frame{kCircleTexture, {64, 64}, {0, 0, 64, 64}, {0.5f, 0.5f}, 100, {16, 16, 16, 16}};
    Image* panel = ImageAt(canvas_, "panel", At({0, 0}, {300, 100}));
    panel->sprite = frame;
    panel->type = ImageType::Sliced;
    h_.RunFrames(1);
    const DrawList& list = RenderSystem::Get().BuildFrame();
    ASSERT_EQ(list.size(), 1u);
    ASSERT_EQ(list.vertices().size(), 16u);
    // Columns of the nine-slice mesh in screen pixels: the border is 8 pixels at half scale.
    const float columns[4] = {270 - 75, 270 - 75 + 8, 270 + 75 - 8, 270 + 75};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(list.vertices()[i].position.x, columns[i], 0.01f);
    EXPECT_NEAR(list.vertices()[1].uv.x, 0.25f, 1e-4f);

    panel->type = ImageType::Simple;
    panel->preserveAspect = true;
    h_.RunFrames(1);
    const DrawItem& quad = RenderSystem::Get().BuildFrame()[0];
    EXPECT_NEAR(quad.transform.a, 50, 0.01f) << "a square picture in a 150 x 50 pixel box";
    EXPECT_NEAR(quad.transform.d, 50, 0.01f);
    EXPECT_NEAR(quad.transform.tx, 270 - 25, 0.01f);
}

TEST_F(DrawnScreenTest, LabelIsDrawnInsideItsBounds) {
    if (!Fonts::Available()) GTEST_SKIP() << "no font file on this machine";
    auto* label =
        Element(canvas_, "title", At({0, 200}, {800, 300}))->gameObject()->AddComponent<Text>();
    label->SetText("LEVEL 12");
    label->fontSize = 80;
    label->alignment = TextAlign::MiddleCenter;
    label->color = kRed;
    FrameCapture shot = Shot();

    // The bounds in screen pixels: the canvas centre (270, 480), 200 units up, half scale.
    Rect b = label->TextBounds();
    Rect onScreen{270 + b.x * 0.5f, 480 + (200 + b.y) * 0.5f, b.width * 0.5f, b.height * 0.5f};
    int lit = 0, outside = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            if (shot.IsNear(x, y, kBlack, 0.2f)) continue;
            ++lit;
            if (x < onScreen.xMin() - 1 || x > onScreen.xMax() + 1 || y < onScreen.yMin() - 1 ||
                y > onScreen.yMax() + 1)
                ++outside;
        }
    EXPECT_GT(lit, 200) << "the letters are drawn";
    EXPECT_EQ(outside, 0) << "and nothing outside the measured bounds";
    EXPECT_GT(onScreen.width, 100);
    EXPECT_NEAR(onScreen.center().x, 270, 1);
}

TEST_F(DrawnScreenTest, DimmingLayerLeavesTheHoleBright) {
    ImageAt(canvas_, "background", FillParent(), Color::White());
    // Pixels 120..220 and 320..420 across, 430..530 up.
    Image* weapon = ImageAt(canvas_, "weapon", At({-200, 0}, {200, 200}), kGreen);
    ImageAt(canvas_, "home", At({200, 0}, {200, 200}), kGreen);
    Canvas* tutorial = MakeCanvas(540, 960, 0, "Tutorial");
    tutorial->SetSortingLayer("Tutorial");
    Image* dim = ImageAt(tutorial, "dim", FillParent(), {0, 0, 0, 0.5f});
    auto* hole = dim->gameObject()->AddComponent<HoleMask>();
    hole->hole = weapon->rectTransform();
    FrameCapture shot = Shot();

    const Color grey{0.5f, 0.5f, 0.5f, 1};
    EXPECT_TRUE(shot.IsNear(170, 480, kGreen)) << "inside the hole: not dimmed";
    EXPECT_TRUE(shot.IsNear(370, 480, {0, 0.5f, 0, 1})) << "dimmed";
    EXPECT_TRUE(shot.IsNear(235, 480, grey));
    EXPECT_TRUE(shot.IsNear(270, 800, grey));

    hole->padding = {60, 60};  // the hole grows 30 pixels on each side: 90..250
    shot = Shot();
    EXPECT_TRUE(shot.IsNear(235, 480, Color::White())) << "inside the padding";
    EXPECT_TRUE(shot.IsNear(100, 520, Color::White()));
    EXPECT_TRUE(shot.IsNear(260, 480, grey));
    EXPECT_TRUE(shot.IsNear(170, 560, grey)) << "above the hole";
}

TEST_F(DrawnScreenTest, MaskClipsAndGroupsFadeAndCanvasesSort) {
    // A masked window of 200 x 200 pixels with a child twice as tall sticking out below.
    RectTransform* window =
        ImageAt(canvas_, "window", At({0, 0}, {400, 400}), kBlue)->rectTransform();
    window->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
    ImageAt(window, "tall", At({0, -200}, {200, 800}), kRed);
    // A half-transparent group, and a nested canvas drawn above a later sibling.
    Image* faded = ImageAt(canvas_, "faded", At({-400, 600}, {100, 100}), kGreen);
    faded->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Image* lifted = ImageAt(canvas_, "lifted", At({400, 600}, {100, 100}), kRed);
    auto* lift = lifted->gameObject()->AddComponent<Canvas>();
    lift->overrideSorting = true;
    lift->sortingOrder = 5;
    ImageAt(canvas_, "cover", At({400, 600}, {100, 100}), kBlue);  // later sibling, order 0
    FrameCapture shot = Shot();

    EXPECT_TRUE(shot.IsNear(270, 420, kRed)) << "inside the mask";
    EXPECT_TRUE(shot.IsNear(270, 300, kBlack)) << "clipped below the mask";
    EXPECT_TRUE(shot.IsNear(180, 560, kBlack)) << "the mask's own graphic is hidden";
    EXPECT_TRUE(shot.IsNear(70, 780, {0, 0.5f, 0, 1}));
    EXPECT_TRUE(shot.IsNear(470, 780, kRed)) << "the nested canvas's order wins";
}

}  // namespace
}  // namespace platform::testing
