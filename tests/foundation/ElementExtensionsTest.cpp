// The fluent element setters: each changes its target and returns the same element, so calls
// chain; with no target (never set, or destroyed) they change nothing and still chain.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/utilities/ElementExtensions.h"
#include "platform/core/Harness.h"
#include "platform/render/Sprites.h"

namespace {

using namespace platform;

// Exercises static setters that take a small wrapper element, change the component it points to,
// and return the same wrapper. Because calls are nested, the innermost runs first. The constructor
// builds a screen whose panel carries a rect, an image and a button, with two labels beside it.
// The first test works on live targets; the second uses wrappers that are empty or whose target
// was destroyed. The member pointers refer to objects in the harness's scene and do not own them.
class ElementExtensionsTest : public ::testing::Test {
protected:
    ElementExtensionsTest() {
        Object* root = h_.scene().Create("screen");
        RectTransform::Of(root);
        panel = root->CreateChild("panel");
        rect = RectTransform::Of(panel);
        image = panel->AddComponent<Image>();
        label = root->CreateChild("label")->AddComponent<Text>();
        title = root->CreateChild("title")->AddComponent<Text>();
        // Sits on the same object as the image and the rect, so destroying or deactivating the
        // panel affects all three.
        button = panel->AddComponent<Button>();
    }
    // Holds the scene in which the objects behind the pointers below live.
    Harness h_;
    Object* panel = nullptr;
    RectTransform* rect = nullptr;
    Image* image = nullptr;
    Text* label = nullptr;
    Text* title = nullptr;
    Button* button = nullptr;
};

TEST_F(ElementExtensionsTest, SettersChangeTheirTargetAndChain) {
    ImageElement img(image);
    // Comparing addresses proves that the wrapper itself comes back, not a copy. The colour goes
    // in first with alpha 1, and then the alpha becomes 0.25; in the other order the colour would
    // overwrite it.
    EXPECT_EQ(&GraphicExtension::SetAlpha(GraphicExtension::SetColor(img, {1, 0, 0, 1}), 0.25f),
              &img);
    EXPECT_EQ(image->color, Color(1, 0, 0, 0.25f)) << "alpha set, colour kept";
    const Sprite coin = Sprites::Load("sprites/demo/coin");
    // Two different sprites, so a setter that wrote to the wrong one of the two fields would be
    // caught.
    const Sprite disc = Sprites::Circle();
    Material scrolling;
    scrolling.mainTextureOffset = {0.5f, 0};
    // Runs from the inside out: sprite, override sprite, raycast flag, material. The sprite
    // setters' result is passed on to the graphic setters, so it must still be usable as a graphic
    // element.
    GraphicExtension::SetMaterial(
        GraphicExtension::SetRaycastTarget(
            SpriteExtension::SetOverrideSprite(SpriteExtension::SetSprite(img, coin), disc), false),
        scrolling);
    EXPECT_EQ(image->sprite, coin);
    EXPECT_EQ(image->overrideSprite, disc);
    EXPECT_FALSE(image->raycastTarget);
    EXPECT_EQ(image->material, scrolling);

    TextElement txt(label);
    TextExtension::SetAlignment(TextExtension::SetFontSizet(TextExtension::SetText(txt, "Go"), 52),
                                TextAlign::LowerRight);
    EXPECT_EQ(label->text(), "Go");
    EXPECT_EQ(label->fontSize, 52);
    EXPECT_EQ(label->alignment, TextAlign::LowerRight);

    RichTextElement rich(title);
    RichTextExtension::SetFontSizet(RichTextExtension::SetText(rich, "<b>3</b>"), 30.5f);
    RichTextExtension::SetAlignment(rich, TextAlign::MiddleCenter);
    EXPECT_EQ(title->text(), "<b>3</b>");
    // 30.5 has an exact float value, so plain equality is enough here.
    EXPECT_EQ(title->fontSize, 30.5f);
    EXPECT_EQ(title->alignment, TextAlign::MiddleCenter);
    GraphicExtension::SetColor(rich, Color::Black());
    EXPECT_EQ(title->color, Color::Black()) << "a label is a graphic too";

    RectElement box(rect);
    // Applies minimum anchor, maximum anchor, size and pivot in that order. Each gets a different
    // pair of values, so a setter that wrote to another property or swapped the axes would show.
    RectExtension::SetPivot(
        RectExtension::SetSizeDelta(
            RectExtension::SetAnchoredMx(RectExtension::SetAnchoredMin(box, {0, 0.5f}), {1, 0.5f}),
            {-40, 120}),
        {0.5f, 1});
    RectExtension::SetAnchoredPosition(box, {10, -20});
    EXPECT_EQ(rect->anchorMin(), Vector2(0, 0.5f));
    EXPECT_EQ(rect->anchorMax(), Vector2(1, 0.5f));
    EXPECT_EQ(rect->sizeDelta(), Vector2(-40, 120));
    EXPECT_EQ(rect->pivot(), Vector2(0.5f, 1));
    EXPECT_EQ(rect->anchoredPosition(), Vector2(10, -20));

    // The wrapper holds the rect, yet the change lands on the transform of the panel that the rect
    // belongs to.
    ComponentExtension::SetLocalRotation(ComponentExtension::SetLocalScale(box, {2, 2, 1}), 30);
    EXPECT_EQ(panel->transform().localScale, Vector3(2, 2, 1));
    EXPECT_EQ(panel->transform().localRotation, 30);
    // The image is on the same panel, so this moves the transform just scaled and rotated above.
    // These are world values, worked out through the parents, hence the tolerance below.
    ComponentExtension::SetRotation(ComponentExtension::SetPosition(img, {5, 6, 0}), 45);
    EXPECT_NEAR(panel->transform().GetPosition().x, 5, 1e-4f);
    EXPECT_NEAR(panel->transform().GetPosition().y, 6, 1e-4f);
    EXPECT_NEAR(panel->transform().GetRotation(), 45, 1e-4f);
    // Local values are stored as given, so they are compared exactly.
    ComponentExtension::SetLocalPosition(txt, {7, 8, 0});
    EXPECT_EQ(label->transform().localPosition, Vector3(7, 8, 0));

    // Switches the image component, whereas SetActive further down switches the whole object.
    EnableExtension::SetEnable(img, false);
    EXPECT_FALSE(image->enabled());

    ButtonElement btn(button);
    int presses = 0;
    // Starts at 0, the value that means no listener, so a nonzero value afterwards shows that
    // AddListener filled it in.
    ListenerId id = 0;
    SelectableExtension::SetInteractable(ButtonExtension::AddListener(
                                             btn, [&presses] { ++presses; }, &id),
                                         true);
    EXPECT_NE(id, 0u);
    button->Press();
    EXPECT_EQ(presses, 1);
    SelectableExtension::SetInteractable(btn, false);
    EXPECT_FALSE(button->interactable);
    ButtonExtension::RemoveListener(btn, id);
    // Has to be on again before the press; otherwise a press ignored for that reason would hide a
    // listener that is still attached.
    button->interactable = true;
    button->Press();
    EXPECT_EQ(presses, 1) << "the listener is gone";

    ComponentExtension::SetActive(box, false);
    EXPECT_FALSE(panel->activeSelf());
    // Wraps the object itself instead of one of its components, and can switch it back on while it
    // is inactive.
    SceneObjectElement obj(panel);
    SceneObjectExtension::SetActive(obj, true);
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(ElementExtensionsTest, SettersWithoutTargetChangeNothingAndStillChain) {
    // One element of each kind left empty, and one whose target was destroyed.
    ImageElement noImage;
    TextElement noText;
    RichTextElement noRich;
    RectElement noRect;
    ButtonElement noButton;
    SceneObjectElement noObject;
    // Wrapped while the image is alive, so this element has had a target, unlike the empty ones
    // above.
    ImageElement gone(image);
    Object::Destroy(panel);
    // Destroy takes effect with the frame, so one has to run before the target counts as gone.
    h_.RunFrames(1);
    // The rest of the test depends on this: with a live target, the calls on this element would
    // prove nothing about missing ones.
    ASSERT_EQ(gone.Target(), nullptr);

    const Sprite coin = Sprites::Load("sprites/demo/coin");
    // Each entry makes one call and is true when the returned reference is the very element passed
    // in. The lambdas capture by reference, so the addresses compared are those of the locals
    // above. Null targets and destroyed ones are mixed across the setters.
    const std::vector<std::function<bool()>> calls = {
        [&] { return &GraphicExtension::SetColor(noImage, Color::Black()) == &noImage; },
        [&] { return &GraphicExtension::SetAlpha(gone, 0.5f) == &gone; },
        [&] { return &GraphicExtension::SetRaycastTarget(noRich, false) == &noRich; },
        [&] { return &GraphicExtension::SetMaterial(gone, Material{}) == &gone; },
        [&] { return &SpriteExtension::SetSprite(gone, coin) == &gone; },
        [&] { return &SpriteExtension::SetOverrideSprite(noImage, coin) == &noImage; },
        [&] { return &TextExtension::SetText(noText, "x") == &noText; },
        [&] { return &TextExtension::SetFontSizet(noText, 3) == &noText; },
        [&] { return &TextExtension::SetAlignment(noText, TextAlign::LowerLeft) == &noText; },
        [&] { return &RichTextExtension::SetText(noRich, "x") == &noRich; },
        [&] { return &RichTextExtension::SetFontSizet(noRich, 3) == &noRich; },
        [&] { return &RichTextExtension::SetAlignment(noRich, TextAlign::LowerLeft) == &noRich; },
        [&] {
            return &RectExtension::SetAnchoredPosition(noRect, {1, 1}) == &noRect;
        },
        [&] {
            return &RectExtension::SetAnchoredMin(noRect, {1, 1}) == &noRect;
        },
        [&] {
            return &RectExtension::SetAnchoredMx(noRect, {1, 1}) == &noRect;
        },
        [&] {
            return &RectExtension::SetSizeDelta(noRect, {1, 1}) == &noRect;
        },
        [&] {
            return &RectExtension::SetPivot(noRect, {1, 1}) == &noRect;
        },
        [&] { return &ComponentExtension::SetActive(gone, true) == &gone; },
        [&] {
            return &ComponentExtension::SetPosition(noRect, {1, 1, 0}) == &noRect;
        },
        [&] {
            return &ComponentExtension::SetLocalPosition(gone, {1, 1, 0}) == &gone;
        },
        [&] { return &ComponentExtension::SetRotation(noText, 10) == &noText; },
        [&] { return &ComponentExtension::SetLocalRotation(gone, 10) == &gone; },
        [&] {
            return &ComponentExtension::SetLocalScale(noButton, {1, 1, 1}) == &noButton;
        },
        [&] { return &EnableExtension::SetEnable(gone, true) == &gone; },
        [&] { return &SelectableExtension::SetInteractable(noButton, false) == &noButton; },
        [&] { return &ButtonExtension::AddListener(noButton, [] {}) == &noButton; },
        [&] { return &ButtonExtension::RemoveListener(noButton, 1) == &noButton; },
        [&] { return &SceneObjectExtension::SetActive(noObject, false) == &noObject; },
    };
    // The number in a failure message is the entry's position in the list, counted from 0.
    for (size_t i = 0; i < calls.size(); ++i)
        EXPECT_TRUE(calls[i]()) << "call " << i;

    // Starts at 99 so that the 0 below must have been written by the call: the id is reset even
    // when there is no button to listen to.
    ListenerId id = 99;
    ButtonExtension::AddListener(
        noButton, [] {}, &id);
    EXPECT_EQ(id, 0u) << "nothing was added";
}

}  // namespace
