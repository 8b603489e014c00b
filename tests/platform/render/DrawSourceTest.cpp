// Drawing through the public draw-list API, as screen components and skeletons do.
#include <functional>

#include "RenderFixture.h"
#include "platform/core/Object.h"
#include "platform/render/DrawList.h"
#include "platform/render/DrawSource.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Sprites.h"

namespace platform::testing {
namespace {

// A component that hands the list to a test function while enabled.
class TestSource : public Cloneable<TestSource>, public DrawSource {
public:
    // Assigned only after the component has been added to its object, so Submit tests for an empty
    // function rather than calling it, which would throw std::bad_function_call.
    std::function<void(DrawList&, const RenderView&)> submit;
    // Registration follows the enabled state, so switching the object off and on with SetActive
    // takes the source out of the render system and puts it back.
    void OnEnable() override { RenderSystem::Get().AddSource(this); }
    void OnDisable() override { RenderSystem::Get().RemoveSource(this); }
    void Submit(DrawList& list, const RenderView& view) override {
        if (submit) submit(list, view);
    }
};

// Layer and order both default to 0; fields not set here, such as clipping, keep their DrawState
// defaults.
DrawState ScreenState(int layer = 0, int order = 0) {
    DrawState s;
    s.space = DrawSpace::Screen;
    s.sortingLayer = layer;
    s.sortingOrder = order;
    return s;
}

// The rectangle is x, y, width, height: {90, 120, 20, 40} covers x 90..110 and y 120..160.
QuadDesc Solid(Rect r, Color c) {
    QuadDesc q;
    q.transform = QuadTransform(r);
    q.color = c;
    return q;
}

class DrawSourceTest : public RenderFixture {
protected:
    // The functions passed in mostly capture test locals by reference, so frames may be drawn only
    // while the test body that owns those locals is still running.
    TestSource* AddSource(std::function<void(DrawList&, const RenderView&)> fn) {
        auto* s = harness_.scene().Create("source")->AddComponent<TestSource>();
        s->submit = std::move(fn);
        return s;
    }
};

TEST_F(DrawSourceTest, ScreenSpaceIsDrawnOverTheWorldInPixels) {
    WriteAsset("sprites/red.svg", SquareSvg("#ff0000"));
    Object* o = harness_.scene().Create("world");
    auto* sprite = o->AddComponent<SpriteRenderer>();
    // A 64-pixel picture at 64 pixels per unit is one world unit, which the fixture's camera shows
    // as 100 screen pixels centred on (100, 100).
    sprite->sprite = Sprites::Load("sprites/red", 64);
    // The sprite gets a named layer and a large order while the screen quad keeps 0 and 0, so the
    // quad can win only if the drawing space is compared before layer and order.
    sprite->SetSortingLayer("Top");
    sprite->sortingOrder = 1000;
    RenderView seen;
    AddSource([&](DrawList& list, const RenderView& view) {
        // Copied out because the view is only a reference parameter; the checks run after the
        // frame is finished.
        seen = view;
        // Screen pixels: origin bottom-left, y up; the world sprite covers 50..150.
        list.AddQuad(ScreenState(), Solid({90, 120, 20, 40}, kGreen));
    });
    FrameCapture shot = Capture();
    EXPECT_EQ(seen.screenSize, Vector2(200, 200));
    EXPECT_TRUE(seen.hasCamera);
    // 200 pixels of height over the camera's 2 units gives 100.
    EXPECT_FLOAT_EQ(seen.pixelsPerUnit, 100);
    // At x 100 the three probes climb through the overlap: 140 is in both shapes, 110 is below the
    // quad but in the sprite, and 165 is above the quad's top at 160 and the sprite's at 150.
    EXPECT_TRUE(shot.IsNear(100, 140, kGreen));
    EXPECT_TRUE(shot.IsNear(100, 110, kRed));
    EXPECT_TRUE(shot.IsNear(100, 165, kBlack));
}

TEST_F(DrawSourceTest, ClipRectangleAndHoleCutTheirItems) {
    AddSource([](DrawList& list, const RenderView&) {
        DrawState clipped = ScreenState();
        clipped.clipped = true;
        clipped.clip = {0, 0, 100, 100};  // a scroll list's viewport
        // The quad spans 50..150 both ways but the clip ends at 100, so just 50..100 should remain
        // green.
        list.AddQuad(clipped, Solid({50, 50, 100, 100}, kGreen));
        // A half-dark layer over the whole screen with a hole around (150, 150).
        QuadDesc dim = Solid({0, 0, 200, 200}, {0, 0, 1, 0.5f});
        // The tutorial layer places the dimming above the green quad on layer 0. The hole spans
        // 130..170 on both axes.
        list.AddQuadWithHole(ScreenState(SortingLayers::kTutorial), dim, {130, 130, 40, 40});
    });
    FrameCapture shot = Capture();
    // Blue at alpha 0.5 keeps half of what lies beneath and adds half blue: green (0, 1, 0)
    // becomes (0, 0.5, 0.5), and black becomes (0, 0, 0.5).
    Color dimmedGreen{0, 0.5f, 0.5f, 1};
    Color dimmedBlack{0, 0, 0.5f, 1};
    EXPECT_TRUE(shot.IsNear(75, 75, dimmedGreen));
    EXPECT_TRUE(shot.IsNear(125, 75, dimmedBlack));  // outside the clip: not green
    // Inside the quad but above the clip's top edge, so both axes of the clip are checked.
    EXPECT_TRUE(shot.IsNear(75, 125, dimmedBlack));
    EXPECT_TRUE(shot.IsNear(150, 150, kBlack));  // the hole shows what is beneath, undimmed
    // Five pixels left of the hole, where the dimming must still be whole.
    EXPECT_TRUE(shot.IsNear(125, 150, dimmedBlack));
}

TEST_F(DrawSourceTest, MeshesPolygonsAndOutlinesFillTheirShapes) {
    WriteAsset("sprites/red.svg", SquareSvg("#ff0000"));
    Sprite red = Sprites::Load("sprites/red.svg");
    AddSource([&](DrawList& list, const RenderView&) {
        // A textured triangle over the lower-left corner, tinted by its vertex colours.
        Vertex v[3] = {{{0, 0}, {0, 0}, Color::White()},
                       {{100, 0}, {1, 0}, Color::White()},
                       {{0, 100}, {0, 1}, Color::White()}};
        const uint16_t tri[] = {0, 1, 2};
        list.AddTriangles(ScreenState(), red.texture, v, tri);
        // A concave L in the upper right, with a blue outline on top.
        const Vector2 l[] = {{110, 110}, {190, 110}, {190, 140},
                             {140, 140}, {140, 190}, {110, 190}};
        // The L is concave, so a plain triangle fan from an arbitrary corner could spill into the
        // notch; the probe at (170, 170) would catch that.
        list.AddPolygon(ScreenState(), l, kGreen);
        // Order 1 puts the outline over the fill at order 0. A width of 4 centred on the lower
        // edge at y 110 covers about 108..112, which the blue probe hits.
        list.AddPolyline(ScreenState(0, 1), l, 4, kBlue, true);
    });
    FrameCapture shot = Capture();
    EXPECT_TRUE(shot.IsNear(20, 20, kRed));
    // The long edge is x + y = 100, and 80 + 80 lies beyond it although the point is within the
    // triangle's bounds.
    EXPECT_TRUE(shot.IsNear(80, 80, kBlack));  // beyond the triangle's long edge
    EXPECT_TRUE(shot.IsNear(125, 125, kGreen));
    EXPECT_TRUE(shot.IsNear(170, 170, kBlack));  // the L's notch
    EXPECT_TRUE(shot.IsNear(150, 110, kBlue));
}

TEST_F(DrawSourceTest, WorldItemsNeedACamera) {
    AddSource([](DrawList& list, const RenderView&) {
        // A default DrawState is in world space. With the camera on, this unit square would cover
        // pixels 50..150, including the probe at (100, 100).
        DrawState world;
        list.AddQuad(world, Solid({-0.5f, -0.5f, 1, 1}, kRed));
        list.AddQuad(ScreenState(), Solid({0, 0, 20, 20}, kGreen));
    });
    // With its one camera disabled the scene has no view for world items, but the frame is still
    // made and the screen quad still appears.
    camera_->SetEnabled(false);
    FrameCapture shot = Capture();
    EXPECT_TRUE(shot.IsNear(100, 100, kBlack));
    EXPECT_TRUE(shot.IsNear(10, 10, kGreen));
}

TEST_F(DrawSourceTest, SourcesStopDrawingWhenDisabledAndTheListIsBuiltEveryShownFrame) {
    int submits = 0;
    TestSource* source = AddSource([&](DrawList& list, const RenderView&) {
        ++submits;
        list.AddQuad(ScreenState(), Solid({0, 0, 10, 10}, kGreen));
    });
    // The checked cast lets the test stop at the assertion, instead of misreading another
    // backend's memory, should the engine not be using the null backend.
    auto* null = dynamic_cast<NullBackend*>(&RenderSystem::Get().backend());
    ASSERT_NE(null, nullptr);  // headless engines draw with the null backend
    harness_.RunFrames(2);
    EXPECT_EQ(submits, 0) << "nothing shows the null backend's frames: no list is built";
    null->showsFrames = true;
    harness_.RunFrames(3);
    // Building and handing over are counted apart: the list is built for each of the three frames,
    // but two of them match the picture already handed over.
    EXPECT_EQ(submits, 3);
    EXPECT_EQ(null->framesDrawn, 1) << "the same picture three times is handed over once";
    EXPECT_EQ(null->lastItemCount, 1u);
    source->gameObject()->SetActive(false);
    harness_.RunFrames(2);
    EXPECT_EQ(submits, 3);
    // The emptied list is a changed picture, so it is handed over and the item count falls to 0
    // while the source's own counter stays at 3.
    EXPECT_EQ(null->lastItemCount, 0u);
    EXPECT_EQ(RenderSystem::Get().sourceCount(), 0);
    source->gameObject()->SetActive(true);
    harness_.RunFrames(1);
    EXPECT_EQ(submits, 4);
}

TEST_F(DrawSourceTest, ASourceGoneWithoutRemovingItselfIsForgotten) {
    // It derives from DrawSource alone and makes no RemoveSource call, unlike TestSource, so its
    // lifetime ends while it is still registered.
    struct PlainSource : DrawSource {
        int* submits;
        explicit PlainSource(int* n) : submits(n) {}
        void Submit(DrawList&, const RenderView&) override { ++*submits; }
    };
    int submits = 0;
    {
        PlainSource source(&submits);
        RenderSystem::Get().AddSource(&source);
        // Were the second registration kept, the single BuildFrame below would raise the counter
        // to 2.
        RenderSystem::Get().AddSource(&source);  // once is enough
        // Builds the list directly, without running a frame, so it does not depend on whether the
        // backend shows frames.
        RenderSystem::Get().BuildFrame();
        EXPECT_EQ(submits, 1);
    }
    // The source was destroyed at the end of the block above; the render system must not call
    // through its old address here.
    RenderSystem::Get().BuildFrame();
    EXPECT_EQ(submits, 1);
    EXPECT_EQ(RenderSystem::Get().sourceCount(), 0);
}

}  // namespace
}  // namespace platform::testing
