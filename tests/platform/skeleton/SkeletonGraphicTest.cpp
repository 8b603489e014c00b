// The figure as a screen element: placed by its rect, fitted to it, tinted by the canvas
// groups' alpha, drawn in hierarchy order with its ghost trail behind it.
#include <gtest/gtest.h>

#include <vector>

#include "DrawFigures.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Sprites.h"
#include "platform/screen/CanvasGroup.h"
#include "platform/screen/ScreenFixture.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonGraphic.h"

namespace platform::testing {
namespace {

class SkeletonGraphicTest : public ScreenFixture {
protected:
    void SetUp() override {
        skeleton_test::ServePaintFigure();
        canvas = MakeCanvas(540, 960);  // half a screen pixel per canvas unit
        canvas->sortingOrder = 3;
        panel = Element(canvas, "panel", At({0, 0}, {600, 600}));
        group = panel->gameObject()->AddComponent<CanvasGroup>();
    }
    void TearDown() override { Assets::SetReader(nullptr); }

    // A figure element standing on its rect's bottom edge (pivot at the bottom centre).
    SkeletonGraphic* FigureAt(Vector2 position, Vector2 size) {
        RectTransform* rt =
            Element(panel, "figure", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}, position, size});
        rt->gameObject()->AddComponent<SkeletonAnimation>()->skeletonName = "paint";
        return rt->gameObject()->AddComponent<SkeletonGraphic>();
    }
    static TextureId Picture(const char* name) {
        return Sprites::Load(std::string("sprites/paint/") + name + ".svg").texture;
    }
    // The screen-pixel boxes of the quads showing a picture, in drawing order.
    static std::vector<Rect> BoxesOf(const DrawList& list, TextureId picture) {
        std::vector<Rect> boxes;
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].texture == picture)
                boxes.push_back(TransformBounds(list[i].transform, {0, 0, 1, 1}));
        return boxes;
    }

    Canvas* canvas = nullptr;
    RectTransform* panel = nullptr;
    CanvasGroup* group = nullptr;
};

TEST_F(SkeletonGraphicTest, FollowsItsRectAndTakesTheGroupsAlpha) {
    SkeletonGraphic* graphic = FigureAt({100, 200}, {200, 300});
    graphic->color = {1, 0.5f, 1, 1};
    group->alpha = 0.5f;
    h_.RunFrames(1);

    const DrawList& list = RenderSystem::Get().BuildFrame();
    std::vector<Rect> red = BoxesOf(list, Picture("red"));
    std::vector<Rect> green = BoxesOf(list, Picture("green"));
    ASSERT_EQ(red.size(), 1u);
    ASSERT_EQ(green.size(), 1u);
    // The figure's origin at the pivot: screen (270, 480) + (100, 200) x 0.5; a figure unit
    // is 100 canvas units, 50 pixels.
    ExpectRectNear(red[0], {320 - 12.5f, 580 - 12.5f, 25, 25});
    ExpectRectNear(green[0], {320 + 20, 580, 10, 30});
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].state.space, DrawSpace::Screen);
        EXPECT_EQ(list[i].state.sortingOrder, 3);
    }
    // Green: attachment white x graphic (1, .5, 1) x group alpha .5.
    Color c = list[list.size() - 1].color;
    EXPECT_NEAR(c.g, 0.5f, 1e-4f);
    EXPECT_NEAR(c.a, 0.5f, 1e-4f);

    // The rect moves, the figure moves with it; the group fades it further.
    graphic->rectTransform()->SetAnchoredPosition({-100, 0});
    group->alpha = 0.25f;
    h_.RunFrames(1);
    const DrawList& moved = RenderSystem::Get().BuildFrame();
    ExpectRectNear(BoxesOf(moved, Picture("red"))[0], {220 - 12.5f, 480 - 12.5f, 25, 25});
    EXPECT_NEAR(moved[moved.size() - 1].color.a, 0.25f, 1e-4f);

    group->alpha = 0;
    EXPECT_TRUE(BoxesOf(RenderSystem::Get().BuildFrame(), Picture("green")).empty())
        << "an invisible group draws nothing";
}

TEST_F(SkeletonGraphicTest, FitSizingScalesTheSetupPoseIntoTheRect) {
    SkeletonGraphic* graphic = FigureAt({0, -200}, {200, 300});
    graphic->sizing = SkeletonGraphic::Sizing::Fit;
    h_.RunFrames(1);

    // The set-up pose spans 0.85 x 0.85 figure units (red -0.25..0.25, green to 0.6); fitted
    // into 200 x 300 it is 200 x 200 canvas units standing on the rect's bottom edge.
    auto figureBox = [&] {
        const DrawList& list = RenderSystem::Get().BuildFrame();
        Rect box = BoxesOf(list, Picture("red"))[0];
        Rect green = BoxesOf(list, Picture("green"))[0];
        return Rect::MinMax(box.xMin(), box.yMin(), green.xMax(), green.yMax());
    };
    ExpectRectNear(figureBox(), {270 - 50, 380, 100, 100});

    graphic->rectTransform()->SetSizeDelta({100, 100});
    h_.RunFrames(1);
    ExpectRectNear(figureBox(), {270 - 25, 380, 50, 50});
    EXPECT_EQ(graphic->PreferredSize(), Vector2{}) << "a fitted figure asks for no size";
    graphic->sizing = SkeletonGraphic::Sizing::Fixed;
    EXPECT_NEAR(graphic->PreferredSize().x, 85, 1e-3f);
}

TEST_F(SkeletonGraphicTest, DrawsInHierarchyOrderWithItsGhostTrailBehind) {
    ImageAt(panel, "behind", At({0, 0}, {50, 50}));
    SkeletonGraphic* graphic = FigureAt({0, 0}, {200, 300});
    ImageAt(panel, "over", At({0, 0}, {50, 50}), Color(0, 0, 1, 1));
    SkeletonAnimation* figure = graphic->animation();
    figure->ghost.SetEnabled(true);
    figure->ghost.spawnInterval = 0;
    for (int i = 0; i < 4; ++i) {
        graphic->rectTransform()->SetAnchoredPosition({i * 40.f, 0});
        h_.RunFrames(1);
    }
    ASSERT_GT(figure->ghost.ghostCount(), 1);

    const DrawList& list = RenderSystem::Get().BuildFrame();
    const TextureId red = Picture("red");
    std::vector<size_t> reds;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].texture == red) reds.push_back(i);
    ASSERT_GE(reds.size(), 3u) << "ghost poses and the figure";
    EXPECT_EQ(list[0].texture, kNoTexture) << "the earlier sibling first";
    EXPECT_EQ(list[list.size() - 1].texture, kNoTexture) << "the later sibling on top";
    // Ghosts first, fainter, where the figure was; the figure last, where its rect is now
    // (60 px right of the centre), drawn at the same size as its ghosts.
    auto box = [&](size_t i) { return TransformBounds(list[i].transform, {0, 0, 1, 1}); };
    const DrawItem& body = list[reds.back()];
    EXPECT_NEAR(box(reds.back()).center().x, 270 + 60, 0.01f);
    EXPECT_NEAR(box(reds.front()).center().x, 270 + 0, 0.01f) << "the oldest ghost";
    for (size_t i = 0; i + 1 < reds.size(); ++i) {
        EXPECT_LT(list[reds[i]].color.a, body.color.a);
        EXPECT_NEAR(box(reds[i]).width, box(reds.back()).width, 0.01f);
    }
}

}  // namespace
}  // namespace platform::testing
