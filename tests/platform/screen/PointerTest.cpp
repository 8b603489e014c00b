// Presses on screen elements: which element takes a press, clicks on release over the same
// button, canvas groups, sorting of canvases, masks and the hole of a dimming layer.
#include "ScreenFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/SortingLayers.h"
#include "platform/screen/CanvasGroup.h"
#include "platform/screen/HoleMask.h"
#include "platform/screen/ListenerList.h"
#include "platform/screen/Mask.h"

namespace platform::testing {
namespace {

// Drives a simulated pointer over overlay and camera canvases and checks which element receives a
// press and what it does with it. Each test starts with its own 540 x 960 canvas at half the 1080
// x 1920 reference, so placements in canvas units are twice as large as the pixels used for taps.
// Tests build elements with the fixture's helpers, turn them into pixels through CenterOf or
// ScreenRect, and then tap, drag or press there. The click counters are locals that the button
// listeners increment through pointers, so they show which button was reached.
class PointerTest : public ScreenFixture {
protected:
    void SetUp() override { canvas_ = MakeCanvas(540, 960); }
    Canvas* canvas_ = nullptr;
};

TEST_F(PointerTest, ButtonClicksOnReleaseOverItself) {
    int clicks = 0;
    Button* button = ButtonAt(canvas_, "play", At({0, 0}, {300, 120}), &clicks);
    Vector2 center = CenterOf(button);
    h_.RunFrames(1);

    Tap(center);
    EXPECT_EQ(clicks, 1);
    // The button is 300 units wide, 150 pixels here, so it ends 75 pixels from its centre.
    Tap(center + Vector2{200, 0});  // beside it
    EXPECT_EQ(clicks, 1) << "a press that misses";

    // Held down: the pressed look shows; it goes when the pointer slides off.
    Pointer().Press(center);
    h_.RunFrames(2);
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(button->GetComponent<Image>()->stateTint(), button->pressedColor);
    Pointer().MoveTo(center + Vector2{0, 200});
    h_.RunFrames(2);
    EXPECT_FALSE(button->isPressed());
    Pointer().Release();
    h_.RunFrames(2);
    EXPECT_EQ(clicks, 1) << "released elsewhere: no click";

    // Sliding off and back before the release still clicks.
    Drag(center, center + Vector2{0, 200}, 3, false);
    // The first drag leaves the pointer down, so this one has to carry on the same press. The
    // click depends on where the press began and where it ended, not on the path between.
    Drag(center + Vector2{0, 200}, center, 3);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(button->GetComponent<Image>()->stateTint(), button->normalColor);
}

TEST_F(PointerTest, ButtonThatCannotBeUsedTakesThePressButDoesNothing) {
    int clicks = 0, below = 0;
    // Covers the whole area of the second button from behind, so its counter shows whether a press
    // fell through.
    ButtonAt(canvas_, "below", At({0, 0}, {400, 400}), &below);
    Button* button = ButtonAt(canvas_, "buy", At({0, 0}, {200, 100}), &clicks);
    Vector2 center = CenterOf(button);

    button->interactable = false;
    Tap(center);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(below, 0) << "the press stops at the disabled button";
    EXPECT_EQ(button->GetComponent<Image>()->stateTint(), button->disabledColor);

    button->interactable = true;
    // The button's own flag is on again, so from here on the group alone decides the outcome.
    auto* group = button->gameObject()->AddComponent<CanvasGroup>();
    group->interactable = false;
    Tap(center);
    EXPECT_EQ(clicks, 0) << "a canvas group that is not interactable";

    group->interactable = true;
    // Blocking is separate from being interactable: the group would accept input now, but its
    // graphics no longer stop the press.
    group->blocksRaycasts = false;
    Tap(center);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(below, 1) << "a group that does not block lets the press through";

    group->blocksRaycasts = true;
    Tap(center);
    EXPECT_EQ(clicks, 1);
    // The disabled tint must not stick once the button works again.
    EXPECT_EQ(button->GetComponent<Image>()->stateTint(), button->normalColor);
}

TEST_F(PointerTest, TopmostRaycastTargetTakesThePress) {
    int first = 0, second = 0;
    Button* a = ButtonAt(canvas_, "first", At({0, 0}, {300, 300}), &first);
    Button* b = ButtonAt(canvas_, "second", At({50, 0}, {300, 300}), &second);
    Image* label = ImageAt(b, "label", At({0, 0}, {100, 100}));  // a child of the second
    h_.RunFrames(1);

    // In pixels the first button spans x 195 to 345, the second 220 to 370 and the label 270 to
    // 320. This point is at x 250, so only the two buttons compete for it.
    Vector2 overlap = CenterOf(a) - Vector2{20, 0};  // in both, beside the label
    EXPECT_EQ(ScreenInput::ElementAt(overlap), b->gameObject()) << "later siblings are on top";
    Tap(overlap);
    EXPECT_EQ(second, 1);
    Tap(CenterOf(label));
    EXPECT_EQ(second, 2) << "a press on a child reaches the button above it";

    // Only the image stops taking presses; the Button component stays enabled, which shows that a
    // button is reached through its graphics.
    b->GetComponent<Image>()->raycastTarget = false;
    label->raycastTarget = false;
    Tap(overlap);
    EXPECT_EQ(first, 1) << "graphics that are not raycast targets let presses through";
    // A pixel in the window's corner, where no element lies.
    EXPECT_EQ(ScreenInput::ElementAt({1, 1}), nullptr);
}

TEST_F(PointerTest, CanvasSortingDecidesWhichCanvasIsOnTop) {
    int clicks = 0;
    Button* button = ButtonAt(canvas_, "weapon", At({0, 0}, {200, 200}), &clicks);
    // A second canvas, created later but on a lower order, with a full-screen image.
    Canvas* overlay = MakeCanvas(540, 960, 0, "Tutorial");
    // Neither canvas has been given a sorting order, so the layer is what puts this one on top.
    overlay->SetSortingLayer("Tutorial");
    ImageAt(overlay, "dim", FillParent(), Color{0, 0, 0, 0.5f});
    h_.RunFrames(1);

    Tap(CenterOf(button));
    EXPECT_EQ(clicks, 0) << "the tutorial layer lies over the game's canvas";

    // A nested canvas lifts the button above the dimming layer.
    auto* lift = button->gameObject()->AddComponent<Canvas>();
    // Lets the nested canvas sort by its own layer and order instead of its parent's. Layer and
    // order are both needed: the layer brings it level with the dimming canvas, the order puts it
    // in front.
    lift->overrideSorting = true;
    lift->SetSortingLayer("Tutorial");
    lift->sortingOrder = 1;
    Tap(CenterOf(button));
    EXPECT_EQ(clicks, 1);

    // The layer is unchanged, so this shows that orders are compared within one layer.
    lift->sortingOrder = -1;
    Tap(CenterOf(button));
    EXPECT_EQ(clicks, 1) << "below the dimming layer's order again";
    EXPECT_EQ(lift->EffectiveSortingLayer(), SortingLayers::kTutorial);
}

TEST_F(PointerTest, MaskKeepsPressesFromClippedChildren) {
    int clicks = 0;
    RectTransform* window = ImageAt(canvas_, "window", At({0, 0}, {400, 400}))->rectTransform();
    window->gameObject()->AddComponent<Mask>();
    // Half inside the window, half hanging out below it.
    Button* button = ButtonAt(window, "row", At({0, -200}, {300, 200}), &clicks);
    h_.RunFrames(1);
    Rect shown = button->GetComponent<RectTransform>()->ScreenRect();

    // The window's lower edge is at y 380 and the row spans y 330 to 430. This tap at 420 is
    // inside both; the next one, at 340, is still on the row but below the window.
    Tap({shown.center().x, shown.yMax() - 10});
    EXPECT_EQ(clicks, 1);
    Tap({shown.center().x, shown.yMin() + 10});
    EXPECT_EQ(clicks, 1) << "outside the mask the row is not there";
}

TEST_F(PointerTest, HoleInTheDimmingLayerLetsPressesThrough) {
    int target = 0, other = 0, dimPresses = 0;
    Button* weapon = ButtonAt(canvas_, "weapon", At({-100, 0}, {150, 150}), &target);
    Button* home = ButtonAt(canvas_, "home", At({150, 0}, {150, 150}), &other);
    Canvas* tutorial = MakeCanvas(540, 960, 0, "Tutorial");
    tutorial->SetSortingLayer("Tutorial");
    Button* dim = ButtonAt(tutorial, "dim", FillParent(), &dimPresses);
    dim->GetComponent<Image>()->color = {0, 0, 0, 0.7f};
    auto* hole = dim->gameObject()->AddComponent<HoleMask>();
    // The hole follows the rectangle of an element on another canvas, so the tutorial can point at
    // a game button without moving it.
    hole->hole = weapon->GetComponent<RectTransform>();
    h_.RunFrames(1);

    Tap(CenterOf(weapon));
    EXPECT_EQ(target, 1) << "inside the hole";
    Tap(CenterOf(home));
    EXPECT_EQ(other, 0) << "dimmed";
    EXPECT_EQ(dimPresses, 1);

    // The classic cut-out: a mask shaped like the hole with the dimming image as its child.
    hole->hole.Reset();
    // Same position and size as the home button, so the opening lies exactly over it.
    RectTransform* cutout = Element(tutorial, "cutout", At({150, 0}, {150, 150}));
    cutout->gameObject()->AddComponent<Mask>();
    dim->transform().SetParent(&cutout->transform(), false);
    RectTransform* dimRect = dim->GetComponent<RectTransform>();
    // Stretched anchors would now fit the image to the 150 unit cut-out. With both anchors in the
    // middle, the size delta is the full size: 4000 units are 2000 pixels, enough to cover the
    // window although the cut-out is off centre.
    dimRect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    dimRect->SetSizeDelta({4000, 4000});
    dimRect->SetAnchoredPosition({0, 0});
    Tap(CenterOf(home));
    EXPECT_EQ(other, 1) << "the hole now lies over the home button";
    Tap(CenterOf(weapon));
    EXPECT_EQ(target, 1);
    EXPECT_EQ(dimPresses, 2) << "the dimming layer outside the mask still takes presses";
}

TEST_F(PointerTest, ScaleLookShrinksTheDrawingButNotWherePressesLand) {
    int clicks = 0;
    Button* button = ButtonAt(canvas_, "spin", At({0, 0}, {200, 200}), &clicks);
    button->transition = ButtonTransition::Scale;
    auto* rt = button->GetComponent<RectTransform>();
    Rect area = rt->ScreenRect();
    // The button reaches 50 pixels from its centre and this point is at 48, so it falls outside
    // the drawing for a pressed scale below 0.96.
    Vector2 nearEdge{area.xMax() - 2, area.center().y};  // outside the shrunk drawing

    Pointer().Press(nearEdge);
    h_.RunFrames(2);
    EXPECT_FLOAT_EQ(rt->drawScale, button->pressedScale);
    EXPECT_EQ(button->transform().localScale, Vector3::One())
        << "tweens of the scale are left alone";
    // The rectangle used for hits keeps its full size while the drawing is shrunk. Otherwise a
    // press near the edge would lose its button at once and never click.
    ExpectRectNear(rt->ScreenRect(), area);
    Pointer().Release();
    h_.RunFrames(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(rt->drawScale, 1);
}

TEST_F(PointerTest, CameraCanvasTakesPressesBelowOverlays) {
    Object* camObject = h_.scene().Create("Main Camera");
    camObject->tag = "MainCamera";
    // An off-centre camera shows that presses follow the canvas's place in the view, not its world
    // position. The pixel checks below come out as if the camera stood at the origin.
    camObject->transform().localPosition = {-4, 2, -10};
    camObject->AddComponent<Camera>()->orthographicSize = 6;
    Object* worldUi = h_.scene().Create("LevelCanvas");
    auto* cameraCanvas = worldUi->AddComponent<Canvas>();
    cameraCanvas->renderMode = RenderMode::ScreenSpaceCamera;
    cameraCanvas->sortingOrder = 100;  // orders do not lift it above an overlay
    int inWorld = 0, onTop = 0;
    Button* board = ButtonAt(cameraCanvas, "board", At({0, -300}, {300, 300}), &inWorld);
    h_.RunFrames(1);

    Vector2 center = CenterOf(board);
    EXPECT_NEAR(center.x, 270, 0.1f);
    EXPECT_NEAR(center.y, 480 - 150, 0.1f);
    Tap(center);
    EXPECT_EQ(inWorld, 1);

    // Same placement as the board, so both cover the tapped pixel and only the canvas kind and
    // order can decide.
    ButtonAt(canvas_, "hud", At({0, -300}, {300, 300}), &onTop);
    Tap(center);
    EXPECT_EQ(onTop, 1);
    EXPECT_EQ(inWorld, 1) << "overlay canvases lie over camera canvases";
}

TEST_F(PointerTest, ListenersAddedOrRemovedWhilePressing) {
    int clicks = 0;
    Button* button = ButtonAt(canvas_, "ok", At({0, 0}, {200, 200}), &clicks);
    std::vector<std::string> calls;
    ListenerId once = 0;
    // The id is captured by reference because it is only known after AddListener returns; the
    // listener reads it later, when it runs.
    once = button->onClick.AddListener([&] {
        calls.push_back("once");
        button->onClick.RemoveListener(once);
        // The closure is still running after removing itself, so the list must keep it alive until
        // the call ends.
        button->onClick.AddListener([&] { calls.push_back("added"); });
    });
    Tap(CenterOf(button));
    Tap(CenterOf(button));
    // A listener added during a click waits for the next one: had it run in the first tap as well,
    // "added" would appear twice.
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "added"}));
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(button->onClick.AddListener({}), 0u) << "an empty listener is refused";
    button->onClick.RemoveAllListeners();
    Tap(CenterOf(button));
    EXPECT_EQ(clicks, 2);
}

TEST_F(PointerTest, DestroyingTheButtonFromItsListenerIsSafe) {
    int clicks = 0;
    Button* button = ButtonAt(canvas_, "close", At({0, 0}, {200, 200}), &clicks);
    button->onClick.AddListener([button] { Object::Destroy(button->gameObject()); });
    // Taken before the tap, since the button pointer must not be used once its object is
    // destroyed.
    Vector2 center = CenterOf(button);
    Tap(center);
    EXPECT_EQ(clicks, 1);
    // The image went with the object, so nothing is left to catch the second tap.
    EXPECT_EQ(ScreenInput::ElementAt(center), nullptr);
    Tap(center);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace platform::testing
