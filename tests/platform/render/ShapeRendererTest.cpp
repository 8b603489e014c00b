/*
 * Checks drawn circles, rounded rectangles and polygons by comparing single pixels of a captured
 * frame with expected colours. AddShape puts a red shape into the fixture's scene, the test
 * adjusts its fields, Capture draws the scene, and At turns a world point into a pixel and
 * compares it. An edit made after a capture needs a new capture to be seen.
 */
#include "platform/render/ShapeRenderer.h"

#include "RenderFixture.h"
#include "platform/core/Object.h"

namespace platform::testing {
namespace {

class ShapeRendererTest : public RenderFixture {
protected:
    ShapeRenderer* AddShape(ShapeKind kind) {
        Object* o = harness_.scene().Create("shape");
        auto* s = o->AddComponent<ShapeRenderer>();
        s->shape = kind;
        s->color = kRed;
        return s;
    }
    bool At(const FrameCapture& shot, Vector2 world, Color c) {
        auto [x, y] = PixelOf({world.x, world.y, 0});
        return shot.IsNear(x, y, c);
    }
};

TEST_F(ShapeRendererTest, FillsTheShapeAndStrokesItsEdge) {
    struct Probe {
        Vector2 at;
        Color colour;
    };
    struct Case {
        const char* name;
        ShapeKind kind;
        std::vector<Probe> probes;
    } cases[] = {
        // Circle of radius 0.5, outline 0.1 wide centred on the edge.
        {"circle",
         ShapeKind::Circle,
         {{{0, 0}, kRed},
          {{0.3f, 0.3f}, kRed},
          {{0.5f, 0}, kBlue},
          {{0.38f, 0.38f}, kBlack},
          {{0.58f, 0}, kBlack}}},
        // Rounded 1.2 x 0.8 rectangle with 0.3 corners: the very corner is cut off.
        {"rounded rectangle",
         ShapeKind::RoundedRect,
         {{{0, 0}, kRed},
          {{0.52f, 0}, kRed},
          {{0.6f, 0}, kBlue},
          {{0.58f, 0.38f}, kBlack},
          {{0, 0.4f}, kBlue}}},
        // A concave L: its notch stays empty.
        {"L polygon",
         ShapeKind::Polygon,
         {{{-0.4f, -0.4f}, kRed},
          {{0.4f, -0.4f}, kRed},
          {{-0.4f, 0.4f}, kRed},
          {{0.4f, 0.4f}, kBlack}}},
    };
    for (const Case& c : cases) {
        ShapeRenderer* s = AddShape(c.kind);
        s->size = {1.2f, 0.8f};
        // The corner arc is centred at (0.3, 0.1), so the probe at (0.58, 0.38) is about 0.396
        // away from it. That is beyond the 0.35 reached by the radius plus half the outline, so
        // the probe stays black.
        s->cornerRadius = 0.3f;
        s->points = {{-0.6f, -0.6f}, {0.6f, -0.6f}, {0.6f, 0}, {0, 0}, {0, 0.6f}, {-0.6f, 0.6f}};
        if (c.kind != ShapeKind::Polygon) {
            s->outlineWidth = 0.1f;
            s->outlineColor = kBlue;
        }
        FrameCapture shot = Capture();
        for (const Probe& p : c.probes)
            EXPECT_TRUE(At(shot, p.at, p.colour)) << c.name << " at " << p.at.x << ", " << p.at.y;
        // Removed at once, so that the next case's frame does not still hold this shape.
        Object::DestroyImmediate(s->gameObject());
    }
}

TEST_F(ShapeRendererTest, FollowsItsTransformAndChangesWhenEdited) {
    ShapeRenderer* s = AddShape(ShapeKind::Circle);
    s->radius = 0.2f;
    s->transform().localPosition = {0.5f, 0.5f, 0};
    s->transform().localScale = {2, 1, 1};
    FrameCapture shot = Capture();
    EXPECT_TRUE(At(shot, {0.85f, 0.5f}, kRed));    // stretched to 0.4 across in x
    EXPECT_TRUE(At(shot, {0.5f, 0.75f}, kBlack));  // still 0.2 tall
    // The point checked next lies 0.35 above the centre: outside the old radius of 0.2 and inside
    // 0.4, so red there shows that the edit reached the drawing.
    s->radius = 0.4f;
    shot = Capture();
    EXPECT_TRUE(At(shot, {0.5f, 0.85f}, kRed));
}

}  // namespace
}  // namespace platform::testing
