// Rectangles of screen elements: canvas scaling to different windows, anchors and pivot, and
// the Transform kept in step with the anchored position.
#include "ScreenFixture.h"
#include "platform/render/Camera.h"

namespace platform::testing {
namespace {

class RectTransformTest : public ScreenFixture {};

struct WindowCase {
    const char* name;
    int width, height;
    float match;
    Vector2 canvasSize;  // canvas units
    ScreenMatchMode mode = ScreenMatchMode::MatchWidthOrHeight;
};

constexpr ScreenMatchMode kExpand = ScreenMatchMode::Expand;

// 9:16, 9:19.5, 3:4 and 16:9 windows, matching the width, the height or half-way (area kept),
// or expanding: the whole reference shows and the extra width or height is added to it.
const WindowCase kWindows[] = {
    {"9:16 at half size", 540, 960, 0, {1080, 1920}},
    {"9:19.5 matching width", 1080, 2340, 0, {1080, 2340}},
    {"9:19.5 matching height", 1080, 2340, 1, {1080 * 1920 / 2340.f, 1920}},
    {"3:4 matching width", 768, 1024, 0, {1080, 1440}},
    {"3:4 matching height", 768, 1024, 1, {1440, 1920}},
    {"3:4 half-way", 768, 1024, 0.5f, {1080 * 1.1547005f, 1920 / 1.1547005f}},
    {"9:19.5 expanding", 540, 1170, 0, {1080, 2340}, kExpand},
    {"3:4 expanding", 768, 1024, 0, {1440, 1920}, kExpand},
    {"16:9 expanding", 1280, 720, 0, {1280 * 1920 / 720.f, 1920}, kExpand},
};

TEST_F(RectTransformTest, AnchoredElementsKeepTheirPlaceOnEveryWindow) {
    for (const WindowCase& c : kWindows) {
        SCOPED_TRACE(c.name);
        Canvas* canvas = MakeCanvas(c.width, c.height, c.match, c.name, c.mode);
        float scale = canvas->scaleFactor();
        float w = static_cast<float>(c.width), hgt = static_cast<float>(c.height);
        ExpectRectNear(canvas->rectTransform()->rect(),
                       {-c.canvasSize.x / 2, -c.canvasSize.y / 2, c.canvasSize.x, c.canvasSize.y},
                       0.5f);
        EXPECT_NEAR(scale * c.canvasSize.x, w, 0.5f);

        // A bar across the top, 200 units tall.
        RectTransform* bar = Element(canvas, "bar", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 200}});
        // A 100 x 100 button 20 units in from the lower-right corner.
        RectTransform* corner =
            Element(canvas, "corner", {{1, 0}, {1, 0}, {1, 0}, {-20, 20}, {100, 100}});
        // A 600 x 400 panel in the middle, its pivot at its lower-left corner.
        RectTransform* panel = Element(
            canvas, "panel", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-300, -200}, {600, 400}});
        h_.RunFrames(1);

        ExpectRectNear(bar->ScreenRect(), {0, hgt - 200 * scale, w, 200 * scale}, 0.5f);
        ExpectRectNear(corner->ScreenRect(),
                       {w - 120 * scale, 20 * scale, 100 * scale, 100 * scale}, 0.5f);
        ExpectRectNear(panel->ScreenRect(),
                       {w / 2 - 300 * scale, hgt / 2 - 200 * scale, 600 * scale, 400 * scale},
                       0.5f);
        // The pivot sits at localPosition, measured from the canvas's pivot (its centre).
        EXPECT_NEAR(bar->transform().localPosition.y, c.canvasSize.y / 2, 0.5f);
        EXPECT_NEAR(panel->transform().localPosition.x, -300, 0.01f);
        ExpectRectNear(panel->rect(), {0, 0, 600, 400});
        ExpectRectNear(bar->rect(), {-c.canvasSize.x / 2, -200, c.canvasSize.x, 200}, 0.5f);
        Object::DestroyImmediate(canvas->gameObject());
    }
}

TEST_F(RectTransformTest, StretchedElementsFollowTheWindowWhenItChanges) {
    Canvas* canvas = MakeCanvas(540, 960);
    RectTransform* area = Element(canvas, "area", FillParent());
    area->SetOffsetMin({10, 100});
    area->SetOffsetMax({-10, -50});
    RectTransform* top =
        Element(canvas, "top", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -30}, {300, 100}});
    h_.RunFrames(1);
    ExpectRectNear(area->rect(), {-530, -885, 1060, 1770});  // measured from its pivot
    EXPECT_NEAR(top->ScreenRect().yMax(), 960 - 15, 0.01f);

    Screen::SetSize(540, 1170);  // a taller phone: the canvas grows to 1080 x 2340
    h_.RunFrames(1);
    ExpectRectNear(area->rect(), {-530, -1095, 1060, 2190});
    EXPECT_NEAR(top->ScreenRect().yMax(), 1170 - 15, 0.01f);
    EXPECT_EQ(top->anchoredPosition(), (Vector2{0, -30})) << "the anchored position is kept";
    EXPECT_EQ(area->offsetMin(), (Vector2{10, 100}));
    EXPECT_EQ(area->offsetMax(), (Vector2{-10, -50}));
}

TEST_F(RectTransformTest, LocalPositionAndAnchoredPositionStayInStep) {
    Canvas* canvas = MakeCanvas(540, 960);
    // Anchored to the top-left corner of the canvas.
    RectTransform* notice =
        Element(canvas, "notice", {{0, 1}, {0, 1}, {0.5f, 0.5f}, {100, -100}, {50, 50}});
    EXPECT_EQ(notice->transform().localPosition, (Vector3{-540 + 100, 960 - 100, 0}));

    // Code that moves localPosition (a tween rising a notice) moves the anchored position.
    notice->transform().localPosition.y += 40;
    EXPECT_EQ(notice->anchoredPosition(), (Vector2{100, -60}));
    h_.RunFrames(1);
    EXPECT_EQ(notice->anchoredPosition(), (Vector2{100, -60}));
    EXPECT_NEAR(notice->transform().GetPosition().y, 960 - 60 * 0.5f, 0.01f)
        << "world position of an overlay element is its screen position";

    // Scale and rotation are the Transform's own and leave the rectangle alone.
    notice->transform().localScale = {2, 2, 1};
    notice->transform().localRotation = 90;
    h_.RunFrames(1);
    ExpectRectNear(notice->rect(), {-25, -25, 50, 50});
    Rect shown = notice->ScreenRect();
    EXPECT_NEAR(shown.width, 50, 0.01f) << "50 units x scale 2 x canvas scale 0.5";

    notice->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 80);
    EXPECT_EQ(notice->sizeDelta(), (Vector2{80, 50}));
}

TEST_F(RectTransformTest, CameraCanvasPlacesElementsInWorldUnits) {
    Screen::SetSize(540, 960);
    Object* camObject = h_.scene().Create("Main Camera");
    camObject->tag = "MainCamera";
    camObject->transform().localPosition = {3, 1, -10};
    auto* cam = camObject->AddComponent<Camera>();
    cam->orthographicSize = 8;  // 16 units tall: 1920 canvas units = 16 world units

    Object* o = h_.scene().Create("Canvas");
    auto* canvas = o->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->planeDistance = 10;
    RectTransform* top =
        Element(canvas, "top", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {120, 120}});
    h_.RunFrames(1);

    EXPECT_EQ(canvas->space(), DrawSpace::World);
    Vector3 p = top->transform().GetPosition();
    EXPECT_NEAR(p.x, 3, 1e-3f);
    EXPECT_NEAR(p.y, 1 + 8, 1e-3f) << "the top edge of the view";
    EXPECT_NEAR(p.z, 0, 1e-3f) << "planeDistance in front of the camera";
    EXPECT_NEAR(top->ScreenRect().yMax(), 960, 0.05f);
    EXPECT_NEAR(top->ScreenRect().width, 60, 0.05f);
    Vector2 local;
    ASSERT_TRUE(top->ScreenPointToLocal({270, 930}, local));
    EXPECT_NEAR(local.y, -60, 0.05f);
}

}  // namespace
}  // namespace platform::testing
