#include "platform/render/SpriteRenderer.h"

#include <string>
#include <vector>

#include "RenderFixture.h"
#include "platform/core/Object.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/Sprites.h"
#include "platform/system/Log.h"

namespace platform::testing {
namespace {

// 64 px: the left half red, the right half blue.
const std::string kHalves =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\">"
    "<rect x=\"0\" y=\"0\" width=\"32\" height=\"64\" fill=\"#ff0000\"/>"
    "<rect x=\"32\" y=\"0\" width=\"32\" height=\"64\" fill=\"#0000ff\"/></svg>";

// 64 px: a 16 px blue frame around a red centre.
const std::string kFramed =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\">"
    "<rect x=\"0\" y=\"0\" width=\"64\" height=\"64\" fill=\"#0000ff\"/>"
    "<rect x=\"16\" y=\"16\" width=\"32\" height=\"32\" fill=\"#ff0000\"/></svg>";

class SpriteRendererTest : public RenderFixture {
protected:
    // With 64 pixels per unit a 64 px picture is one unit, 100 screen pixels.
    SpriteRenderer* AddSprite(const std::string& path, Vector3 at = {}, float degrees = 0) {
        Object* o = harness_.scene().Create(path);
        o->transform().localPosition = at;
        o->transform().localRotation = degrees;
        auto* r = o->AddComponent<SpriteRenderer>();
        // The path may omit the extension: "sprites/red" finds red.svg, and "sprites/shot" further
        // down finds shot.png.
        r->sprite = Sprites::Load(path, 64);
        return r;
    }
};

TEST_F(SpriteRendererTest, DrawsItsPixelsAtItsWorldPosition) {
    WriteAsset("sprites/red.svg", SquareSvg("#ff0000"));
    AddSprite("sprites/red", {0.5f, -0.5f, 0});
    FrameCapture shot = Capture();
    ASSERT_FALSE(shot.empty());
    // The unit square centred at (0.5, -0.5) covers screen pixels 100..200 x 0..100.
    PixelBox box = BoxOfChanged(shot, kBlack);
    // The box's upper bounds are inclusive, so the last covered column is 199, not 200. One pixel
    // of slack allows for edge rounding.
    EXPECT_NEAR(box.x0, 100, 1);
    EXPECT_NEAR(box.x1, 199, 1);
    EXPECT_NEAR(box.y0, 0, 1);
    EXPECT_NEAR(box.y1, 99, 1);
    EXPECT_TRUE(shot.IsNear(150, 50, kRed));
}

TEST_F(SpriteRendererTest, TurnedSpriteCoversItsTurnedArea) {
    WriteAsset("sprites/red.svg", SquareSvg("#ff0000"));
    AddSprite("sprites/red", {}, 45);
    FrameCapture shot = Capture();
    // A diamond |x| + |y| <= 0.707 units: its tip on the x axis is filled, the square's
    // unturned corner is not.
    auto [tipX, tipY] = PixelOf({0.6f, 0, 0});
    // Both probes would give the opposite answer for an unturned sprite: 0.6 lies beyond its half
    // side of 0.5, while (0.45, 0.45) lies inside it. Turned, the sums are 0.6 and 0.9 against the
    // limit of 0.707.
    auto [cornerX, cornerY] = PixelOf({0.45f, 0.45f, 0});
    EXPECT_TRUE(shot.IsNear(tipX, tipY, kRed));
    EXPECT_TRUE(shot.IsNear(cornerX, cornerY, kBlack));
}

// One pair of overlapping sprites: the first is red and submitted first, the second is green. A
// smaller z is nearer to the viewer.
struct OrderCase {
    const char* name;
    const char* firstLayer;
    int firstOrder;
    float firstZ;
    const char* secondLayer;
    int secondOrder;
    float secondZ;
    bool firstOnTop;
};

class SpriteOrderTest : public SpriteRendererTest,
                        public ::testing::WithParamInterface<OrderCase> {};

TEST_P(SpriteOrderTest, DrawsTheRightOneOnTop) {
    const OrderCase& c = GetParam();
    WriteAsset("sprites/red.svg", SquareSvg("#ff0000"));
    WriteAsset("sprites/green.svg", SquareSvg("#00ff00"));
    SpriteRenderer* first = AddSprite("sprites/red", {0, 0, c.firstZ});
    first->SetSortingLayer(c.firstLayer);
    first->sortingOrder = c.firstOrder;
    // Shifted by 0.2, the green square overlaps the red one from x = -0.3 to 0.5. The probe at 0.1
    // is the middle of that overlap, so its colour tells which sprite was drawn last.
    SpriteRenderer* second = AddSprite("sprites/green", {0.2f, 0, c.secondZ});
    second->SetSortingLayer(c.secondLayer);
    second->sortingOrder = c.secondOrder;
    FrameCapture shot = Capture();
    auto [x, y] = PixelOf({0.1f, 0, 0});
    EXPECT_TRUE(shot.IsNear(x, y, c.firstOnTop ? kRed : kGreen)) << c.name;
}

// The cases build up the precedence: layer first, then order within a layer, then depth, then
// submission. In "order beats depth" the red sprite is nearer at z = -5, yet green wins with order
// 1 against 0.
INSTANTIATE_TEST_SUITE_P(
    Sorting, SpriteOrderTest,
    ::testing::Values(
        OrderCase{"same order: later submission on top", "Default", 0, 0, "Default", 0, 0, false},
        OrderCase{"higher order on top", "Default", 1, 0, "Default", 0, 0, true},
        OrderCase{"nearer on top at equal order", "Default", 0, -1, "Default", 0, 2, true},
        OrderCase{"order beats depth", "Default", 0, -5, "Default", 1, 5, false},
        OrderCase{"Top layer beats any order", "Top", -10, 0, "Default", 50, 0, true},
        OrderCase{"Tutorial above Default", "Default", 9, 0, "Tutorial", 0, 0, false}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in parameter names, so "order
        // beats depth" becomes "order_beats_depth". The names must also stay distinct after this
        // replacement. The cast matters because std::isalnum is undefined for negative char
        // values.
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST_F(SpriteRendererTest, MissingOrBrokenPictureIsLoggedOnceAndDrawnAsChecker) {
    WriteAsset("sprites/broken.svg", "<svg this is not a picture");
    WriteAsset("sprites/empty.png", "");
    for (const char* path : {"sprites/missing", "sprites/broken.svg", "sprites/empty.png"}) {
        // A fresh capture for each path starts its count at zero. Both loads happen inside it, so
        // a count of 1 means the second load stayed quiet.
        LogCapture log;
        Sprite a = Sprites::Load(path);
        Sprite b = Sprites::Load(path);
        EXPECT_TRUE(a.isPlaceholder()) << path;
        EXPECT_TRUE(b.isPlaceholder()) << path;
        EXPECT_EQ(log.Count(path), 1) << path;
    }
    SpriteRenderer* r = AddSprite("sprites/missing");
    r->transform().localScale = {2, 2, 1};
    FrameCapture shot = Capture();
    // The loops take 40 x 40 = 1600 samples, and each match adds 1. The background is black too,
    // so it is the magenta count that shows the checker was drawn at all.
    int magenta = 0, black = 0;
    for (int y = 40; y < 160; y += 3)
        for (int x = 40; x < 160; x += 3) {
            magenta += shot.IsNear(x, y, {1, 0, 1, 1});
            black += shot.IsNear(x, y, kBlack);
        }
    EXPECT_GT(magenta, 300);
    EXPECT_GT(black, 300);
}

TEST_F(SpriteRendererTest, FlipAndTextureOffsetMoveThePicture) {
    WriteAsset("sprites/halves.svg", kHalves);
    // The offset is a fraction of the picture and wraps around: 0.5 swaps the halves, and 1.5
    // gives the same result as 0.5. A flip together with a half offset swaps twice, which brings
    // red back to the left.
    struct Case {
        bool flipX;
        float offsetX;
        Color left, right;
    } cases[] = {{false, 0, kRed, kBlue},
                 {true, 0, kBlue, kRed},
                 {false, 0.5f, kBlue, kRed},
                 {false, 1.5f, kBlue, kRed},
                 {true, 0.5f, kRed, kBlue}};
    for (const Case& c : cases) {
        SpriteRenderer* r = AddSprite("sprites/halves.svg");
        r->flipX = c.flipX;
        r->material.mainTextureOffset = {c.offsetX, 0};
        FrameCapture shot = Capture();
        // The sprite covers columns 50..150, so 70 lies in its left half and 130 in its right
        // half.
        EXPECT_TRUE(shot.IsNear(70, 100, c.left)) << c.flipX << " " << c.offsetX;
        EXPECT_TRUE(shot.IsNear(130, 100, c.right)) << c.flipX << " " << c.offsetX;
        Object::DestroyImmediate(r->gameObject());
    }
}

TEST_F(SpriteRendererTest, SlicedKeepsItsBorderAndTiledRepeats) {
    WriteAsset("sprites/framed.svg", kFramed);
    WriteAsset("sprites/halves.svg", kHalves);
    Object* o = harness_.scene().Create("sliced");
    auto* sliced = o->AddComponent<SpriteRenderer>();
    // The 16 pixel border at 64 pixels per unit is 0.25 units, or 25 screen pixels. The panel
    // covers rows 50..150, so the probe at y = 60 below falls in the bottom border.
    sliced->sprite = Sprites::Load("sprites/framed.svg", 64, {0.5f, 0.5f}, {16, 16, 16, 16});
    sliced->drawMode = SpriteDrawMode::Sliced;
    sliced->size = {2, 1};  // 200 x 100 pixels; the border stays 25 pixels wide
    FrameCapture shot = Capture();
    EXPECT_TRUE(shot.IsNear(10, 100, kBlue));
    EXPECT_TRUE(shot.IsNear(40, 100, kRed));  // stretched, the frame would reach 50 pixels
    EXPECT_TRUE(shot.IsNear(190, 100, kBlue));
    EXPECT_TRUE(shot.IsNear(100, 60, kBlue));
    EXPECT_TRUE(shot.IsNear(100, 100, kRed));
    // The tiled sprite covers the same area, so the sliced one has to be gone before the next
    // capture.
    Object::DestroyImmediate(o);

    SpriteRenderer* tiled = AddSprite("sprites/halves.svg");
    tiled->drawMode = SpriteDrawMode::Tiled;
    tiled->size = {2, 1};
    shot = Capture();
    // The 2 unit width holds two copies of the picture, giving four stripes of 50 pixels. The
    // probes at 25, 75, 125 and 175 hit the middle of each.
    const Color expected[] = {kRed, kBlue, kRed, kBlue};
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(shot.IsNear(25 + 50 * i, 100, expected[i])) << i;
}

// SDL's software rasteriser sampled a wedge of a panel stretched over a tall screen from the
// panel's left border: its centre must be centre colour everywhere. The panel is the nine
// parts of a sliced screen picture, 960 x 1240 pixels on 1080 x 1920, as the screens draw it.
TEST_F(SpriteRendererTest, ASlicedPanelAcrossATallScreenKeepsItsCentreWhole) {
    WriteAsset("sprites/panel.svg",
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"720\" height=\"960\">"
               "<rect x=\"0\" y=\"0\" width=\"720\" height=\"960\" fill=\"#0000ff\"/>"
               "<rect x=\"80\" y=\"80\" width=\"560\" height=\"800\" fill=\"#ff0000\"/></svg>");
    Sprite panel = Sprites::Load("sprites/panel.svg");
    const float xs[4] = {60, 140, 940, 1020}, ys[4] = {300, 380, 1460, 1540};  // y up
    const float us[4] = {0, 1 / 9.f, 8 / 9.f, 1}, vs[4] = {0, 1 / 12.f, 11 / 12.f, 1};
    std::vector<Vertex> corners;
    std::vector<uint16_t> triangles;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            auto at = [&](int c, int r) {
                corners.push_back({{xs[c], ys[r]}, {us[c], vs[r]}, Color::White()});
                return static_cast<uint16_t>(corners.size() - 1);
            };
            uint16_t a = at(col, row), b = at(col + 1, row), c = at(col + 1, row + 1),
                     d = at(col, row + 1);
            triangles.insert(triangles.end(), {a, b, c, a, c, d});
        }
    DrawState onScreen;
    onScreen.space = DrawSpace::Screen;
    DrawList list;
    list.AddTriangles(onScreen, panel.texture, corners, triangles);
    RenderView view;
    view.screenSize = {1080, 1920};
    auto backend = SdlRenderer::CreateOffscreen(1080, 1920);
    ASSERT_TRUE(backend);
    backend->Draw(list, view);
    FrameCapture shot = backend->ReadPixels();
    int wrong = 0;
    for (int y = 480; y <= 1440; y += 6)
        for (int x = 160; x <= 920; x += 6)
            if (!shot.IsNear(x, y, kRed)) ++wrong;
    EXPECT_EQ(wrong, 0) << "points of the centre not drawn in its colour";
}

// The same cut must not lose any piece: plain shapes wider than the cut (the earth under a
// level's ground) came out with a wedge of sky in them.
TEST_F(SpriteRendererTest, LargeShapesAreDrawnWhole) {
    struct Case {
        float x0, y0, x1, y1;
    };
    // The last is the earth under a level's ground on 540 x 960, as the shape draws it.
    const Case cases[] = {
        {-2, -3, 542, 300}, {0, 0, 540, 960}, {20, 100, 500, 140}, {-48, -48, 588, 24}};
    for (const Case& c : cases) {
        const Vertex corners[] = {{{c.x1, c.y1}, {}, kGreen},
                                  {{c.x0, c.y1}, {}, kGreen},
                                  {{c.x0, c.y0}, {}, kGreen},
                                  {{c.x1, c.y0}, {}, kGreen}};
        const uint16_t triangles[] = {3, 0, 1, 1, 2, 3};
        DrawState onScreen;
        onScreen.space = DrawSpace::Screen;
        DrawList list;
        list.AddTriangles(onScreen, kNoTexture, corners, triangles);
        RenderView view;
        view.screenSize = {540, 960};
        auto backend = SdlRenderer::CreateOffscreen(540, 960);
        ASSERT_TRUE(backend);
        backend->Draw(list, view);
        FrameCapture shot = backend->ReadPixels();
        int wrong = 0;
        const int left = static_cast<int>(std::max(c.x0, 0.f)) + 2;
        const int right = static_cast<int>(std::min(c.x1, 540.f)) - 2;
        const int low = static_cast<int>(std::max(c.y0, 0.f)) + 2;
        const int high = static_cast<int>(std::min(c.y1, 960.f)) - 2;
        for (int y = low; y <= high; y += 3)
            for (int x = left; x <= right; x += 3)
                if (!shot.IsNear(x, y, kGreen)) ++wrong;
        EXPECT_EQ(wrong, 0) << c.x0 << "," << c.y0 << " - " << c.x1 << "," << c.y1;
    }
}

TEST_F(SpriteRendererTest, DestroyedOrDisabledRendererIsNotDrawn) {
    WriteAsset("sprites/red.svg", SquareSvg("#ff0000"));
    SpriteRenderer* gone = AddSprite("sprites/red");
    SpriteRenderer* off = AddSprite("sprites/red", {0.7f, 0, 0});
    Object::Destroy(gone->gameObject());  // takes effect at the end of the frame
    // Disabling the component leaves its object in the scene, unlike the destruction above, so the
    // empty frame covers both ways of removing a sprite.
    off->SetEnabled(false);
    FrameCapture shot = Capture();
    EXPECT_TRUE(BoxOfChanged(shot, kBlack).empty());
}

TEST_F(SpriteRendererTest, PngPicturesLoadAtTheirPixelSize) {
    // A captured frame written as PNG is itself a picture: 200 x 200, red in the lower left.
    WriteAsset("sprites/red.svg", SquareSvg("#ff0000"));
    SpriteRenderer* r = AddSprite("sprites/red", {-0.5f, -0.5f, 0});
    ASSERT_TRUE(Capture().SavePng((dir_ / "sprites" / "shot.png").string()));
    // Without this, the original red square would still be drawn, and the red found in the last
    // capture would not prove that the PNG was.
    Object::DestroyImmediate(r->gameObject());

    Sprite png = Sprites::Load("sprites/shot", 200);
    EXPECT_FALSE(png.isPlaceholder());
    EXPECT_EQ(png.textureSize, Vector2(200, 200));
    EXPECT_EQ(png.size(), Vector2(1, 1));
    Object* o = harness_.scene().Create("png");
    o->transform().localScale = {2, 2, 1};  // drawn full screen
    o->AddComponent<SpriteRenderer>()->sprite = png;
    FrameCapture shot = Capture();
    // Red at the lower left also checks the orientation: a picture loaded upside down would show
    // its red in the upper left and leave this pixel black.
    EXPECT_TRUE(shot.IsNear(50, 50, kRed));
    EXPECT_TRUE(shot.IsNear(150, 150, kBlack));
    EXPECT_TRUE(shot.IsNear(150, 50, kBlack));
}

TEST_F(SpriteRendererTest, PicturesAreRasterisedOncePerSize) {
    WriteAsset("sprites/red.svg", SquareSvg("#ff0000"));
    SpriteRenderer* r = AddSprite("sprites/red");
    // The counters belong to this backend and keep adding up over its draws, so the expected
    // values below are running totals.
    auto backend = SdlRenderer::CreateOffscreen(200, 200);
    ASSERT_TRUE(backend);
    auto draw = [&] {
        backend->Draw(RenderSystem::Get().BuildFrame(), RenderSystem::Get().CurrentView());
    };
    draw();
    draw();
    EXPECT_EQ(backend->stats().picturesRasterised, 1);
    r->transform().localScale = {1.05f, 1.05f, 1};  // the same cached step
    draw();
    EXPECT_EQ(backend->stats().picturesRasterised, 1);
    // This scale needs a second, larger picture, and the repeated draw must then find it in the
    // cache. The square's half side becomes 90 pixels, which is why the last probes sit at 88 and
    // 92 from the centre.
    r->transform().localScale = {1.8f, 1.8f, 1};
    draw();
    draw();
    EXPECT_EQ(backend->stats().picturesRasterised, 2);
    // Drawn larger, the picture is rasterised larger, so its edge stays sharp.
    FrameCapture shot = backend->ReadPixels();
    EXPECT_TRUE(shot.IsNear(100 + 88, 100, kRed));
    EXPECT_TRUE(shot.IsNear(100 + 92, 100, kBlack));
}

// A picture drawn far larger than the output (a giant filling the screen) is made once, no
// larger than the output, however much larger it grows: not once per size up to the limit.
TEST_F(SpriteRendererTest, APictureDrawnLargerThanTheOutputIsMadeOnceAtTheOutputsSize) {
    WriteAsset("sprites/red.svg", SquareSvg("#ff0000"));
    SpriteRenderer* r = AddSprite("sprites/red");
    auto backend = SdlRenderer::CreateOffscreen(200, 200);
    ASSERT_TRUE(backend);
    for (float scale : {4.f, 6.f, 10.f, 17.f, 30.f, 64.f}) {
        r->transform().localScale = {scale, scale, 1};
        backend->Draw(RenderSystem::Get().BuildFrame(), RenderSystem::Get().CurrentView());
    }
    EXPECT_EQ(backend->stats().picturesRasterised, 1);
    // Within one quarter-octave step of the output's 200 pixels.
    EXPECT_LE(backend->stats().largestPictureSide, 240);
    EXPECT_TRUE(backend->ReadPixels().IsNear(100, 100, kRed)) << "still drawn, stretched";
}

// Pictures not drawn lately are let go once they pass the budget, the longest unused first;
// the one on screen stays. Twelve pictures of 4 MB, each drawn alone in its turn.
TEST_F(SpriteRendererTest, PicturesNotDrawnLatelyAreLetGoPastTheBudget) {
    Screen(1024, 1024);
    auto backend = SdlRenderer::CreateOffscreen(1024, 1024);
    ASSERT_TRUE(backend);
    std::vector<SpriteRenderer*> sprites;
    for (int i = 0; i < 12; ++i) {
        std::string path = "sprites/big" + std::to_string(i);
        WriteAsset(path + ".svg", SquareSvg(i % 2 ? "#ff0000" : "#00ff00"));
        sprites.push_back(AddSprite(path));
        sprites.back()->transform().localScale = {2, 2, 1};  // the whole output
    }
    auto drawOnly = [&](int shown) {
        for (int i = 0; i < 12; ++i)
            sprites[i]->gameObject()->SetActive(i == shown);
        backend->Draw(RenderSystem::Get().BuildFrame(), RenderSystem::Get().CurrentView());
    };
    for (int i = 0; i < 12; ++i)
        drawOnly(i);
    const SdlRenderer::Stats after = backend->stats();
    EXPECT_EQ(after.picturesRasterised, 12);
    EXPECT_GE(after.largestPictureSide, 1024);
    // Each picture is 4 MB: the budget, and the two drawn last.
    EXPECT_LE(after.cachedPictureBytes, SdlRenderer::kPictureBudgetBytes + 2 * (4u << 20));
    drawOnly(11);
    EXPECT_EQ(backend->stats().picturesRasterised, 12) << "the picture on screen was kept";
    drawOnly(0);
    EXPECT_EQ(backend->stats().picturesRasterised, 13) << "the longest unused was let go";
}

}  // namespace
}  // namespace platform::testing
