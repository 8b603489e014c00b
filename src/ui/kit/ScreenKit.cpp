/*
 * Builds screen objects in code: each builder creates a child, sizes and places its rectangle,
 * then adds the pictures, text or button on it. The larger builders are made of the smaller ones:
 * AddHomeButton starts from AddButton, which uses AddLabel and MakeButton. Both button builders go
 * through MakeButton, which applies the one piece of shared state, the decorator. That must be set
 * before the buttons are built, since it is applied only at creation.
 */
#include "ui/kit/ScreenKit.h"

#include <string>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprites.h"
#include "platform/screen/Button.h"
#include "platform/screen/Canvas.h"
#include "platform/screen/Image.h"
#include "platform/screen/RectTransform.h"
#include "platform/screen/SafeAreaBleed.h"
#include "platform/screen/Text.h"
#include "services/startup/GameScene.h"
#include "services/startup/SceneLoader.h"
#include "ui/kit/Palette.h"
#include "ui/widgets/TextNotify.h"

namespace ScreenKit {

using namespace platform;

namespace {

// A function-local static is constructed on first use, so the decorator can be set or read at any
// point of start-up. Returning a reference lets SetButtonDecorator assign to it.
std::function<void(Button&)>& ButtonDecorator() {
    static std::function<void(Button&)> decorate;
    return decorate;
}

void SetUpCanvas(Object* object, int sortingOrder) {
    auto* canvas = object->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    // The whole 1080 x 1920 layout shows on every window shape; a wide or tall window adds
    // room around it instead of cutting it.
    canvas->screenMatchMode = ScreenMatchMode::Expand;
    RectTransform::Of(object);
}

}  // namespace

void AddCamera(Scene& scene, Color background) {
    Object* o = scene.Create("Main Camera");
    o->tag = "MainCamera";
    // Stands back along z, so that objects at z 0 lie away from the camera and not on it.
    o->transform().localPosition = {0, 0, -10};
    auto* camera = o->AddComponent<Camera>();
    camera->orthographicSize = 5;
    camera->backgroundColor = background;
}

Object* AddCanvas(Scene& scene, std::string_view name, int sortingOrder) {
    Object* o = scene.Create(std::string(name));
    SetUpCanvas(o, sortingOrder);
    return o;
}

Object* AddCanvasChild(Object* parent, std::string_view name, int sortingOrder) {
    Object* o = parent->CreateChild(std::string(name));
    SetUpCanvas(o, sortingOrder);
    return o;
}

Image* AddFullPanel(Object* parent, std::string_view name, Color color) {
    RectTransform* rt = RectTransform::Of(parent->CreateChild(std::string(name)));
    rt->Stretch();
    rt->gameObject()->AddComponent<platform::SafeAreaBleed>();  // backdrops reach under a notch
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->color = color;
    return image;
}

// Box and outline follow the font size: at 64 the box is 1000 x 96 and the outline about 4.6 wide.
// The width is fixed and wrapping is off, so a long text stays on one line.
Text* AddLabel(Object* parent, std::string_view name, std::string_view text, float fontSize,
               float y, Color color) {
    RectTransform* rt = RectTransform::Of(parent->CreateChild(std::string(name)));
    rt->SetSizeDelta({Palette::LABEL_WIDTH, fontSize * Palette::LINE_HEIGHT});
    rt->SetAnchoredPosition({0, y});
    auto* label = rt->gameObject()->AddComponent<Text>();
    label->SetText(text);
    label->fontSize = fontSize;
    label->fontStyle = FontStyle::Bold;
    label->alignment = TextAlign::MiddleCenter;
    label->wrap = false;
    label->color = color;
    label->outlineColor = Color::FromHex(Palette::INK);
    label->outlineWidth = fontSize / Palette::OUTLINE_DIVISOR;
    // Lets a press on the text reach what lies beneath, such as the button that carries the
    // caption.
    label->raycastTarget = false;
    return label;
}

void SetButtonDecorator(std::function<void(Button&)> decorate) {
    ButtonDecorator() = std::move(decorate);
}

Button* MakeButton(Object* o) {
    auto* button = o->AddComponent<Button>();
    button->transition = ButtonTransition::Scale;
    // Runs before the builders add their own onClick, so a listener added by the decorator is
    // registered ahead of the button's action.
    if (const auto& decorate = ButtonDecorator()) decorate(*button);
    return button;
}

// The outer image is the ink frame and the only part that takes presses; the face and the caption
// lie over it with raycastTarget off.
Button* AddButton(Object* parent, std::string_view name, std::string_view caption, Vector2 size,
                  float y, Color color, std::function<void()> onClick) {
    RectTransform* rt = RectTransform::Of(parent->CreateChild(std::string(name)));
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition({0, y});
    Object* o = rt->gameObject();
    // An ink frame behind the face gives the bold outline of our pictures.
    auto* frame = o->AddComponent<Image>();
    frame->color = Color::FromHex(Palette::INK);
    RectTransform* face = RectTransform::Of(o->CreateChild("Face"));
    face->Stretch();
    // On a stretched rectangle the offsets are insets from the parent's edges: positive at the
    // lower left, negative at the upper right. A 260 x 110 button with a border of 10 gets a 240 x
    // 90 face.
    face->SetOffsetMin({Palette::BUTTON_BORDER, Palette::BUTTON_BORDER});
    face->SetOffsetMax({-Palette::BUTTON_BORDER, -Palette::BUTTON_BORDER});
    auto* faceImage = face->gameObject()->AddComponent<Image>();
    faceImage->color = color;
    faceImage->raycastTarget = false;
    Text* label = AddLabel(o, "Caption", caption, size.y * Palette::CAPTION_SHARE, 0);
    // Replaces the label's fixed 1000-unit box with the button's own area, which keeps the caption
    // centred on the button whatever its size.
    label->rectTransform()->Stretch();
    Button* button = MakeButton(o);
    // An empty onClick adds no listener; the press can be wired later, for example with OnClick
    // from ButtonWiring.h.
    if (onClick) button->onClick.AddListener(std::move(onClick));
    return button;
}

Button* AddPictureButton(Object* parent, std::string_view name, std::string_view picture,
                         std::string_view symbol, Vector2 size, Vector2 anchor, Vector2 position,
                         std::function<void()> onClick) {
    RectTransform* rt = RectTransform::Of(parent->CreateChild(std::string(name)));
    rt->SetSizeDelta(size);
    Place(rt->gameObject(), anchor, position);
    Object* o = rt->gameObject();
    auto* face = o->AddComponent<Image>();
    face->sprite = Sprites::Load(picture);
    face->preserveAspect = true;
    // An empty symbol makes no child at all, so the picture alone is the face. Otherwise the
    // symbol takes 0.6 of both sides: 102 x 102 on a 170 x 170 button.
    if (!symbol.empty()) {
        RectTransform* icon = RectTransform::Of(o->CreateChild("Symbol"));
        icon->SetSizeDelta(size * Palette::SYMBOL_SHARE);
        auto* image = icon->gameObject()->AddComponent<Image>();
        image->sprite = Sprites::Load(symbol);
        image->preserveAspect = true;
        image->raycastTarget = false;
    }
    Button* button = MakeButton(o);
    if (onClick) button->onClick.AddListener(std::move(onClick));
    return button;
}

void AddAdBadge(Object* button) {
    RectTransform* badge = RectTransform::Of(button->CreateChild("AdBadge"));
    badge->SetSizeDelta({Palette::AD_BADGE, Palette::AD_BADGE});
    // The badge's middle sits 25 units inside the corner and half its size is 38, so it sticks out
    // 13 units past the top and right edges.
    Place(badge->gameObject(), {1, 1}, {-Palette::AD_BADGE_INSET, -Palette::AD_BADGE_INSET});
    auto* image = badge->gameObject()->AddComponent<Image>();
    image->sprite = Sprites::Load("sprites/ui/badge_ad");
    image->preserveAspect = true;
    image->raycastTarget = false;
}

void Place(Object* element, Vector2 anchor, Vector2 position) {
    RectTransform* rt = RectTransform::Of(element);
    // With both anchors on one point the element does not stretch with its parent and keeps the
    // size set through SetSizeDelta. The position then counts from that point, so with anchor {1,
    // 1} negative values lead into the parent.
    rt->SetAnchors(anchor, anchor);
    rt->SetAnchoredPosition(position);
}

// Call it after the canvas's other content: the notice is made as a new child, and later siblings
// draw over earlier ones. Its text starts empty.
void AddNotice(Object* canvas) {
    RectTransform* notice = RectTransform::Of(canvas->CreateChild("Notice"));
    notice->SetSizeDelta({Palette::LABEL_WIDTH, 120});
    notice->gameObject()->AddComponent<TextNotify>();
    AddLabel(notice->gameObject(), "Notify", "", Palette::LINE_FONT, 0,
             Color::FromHex(Palette::GOLD_LIGHT));
}

Button* AddHomeButton(Object* canvas) {
    Button* home =
        AddButton(canvas, "Home", "Home", {Palette::HOME_BUTTON_WIDTH, Palette::HOME_BUTTON_HEIGHT},
                  0, Color::FromHex(Palette::BLUE), [] {
                      // The loader is looked up at the press, not when the button is built, so it
                      // need not exist yet; without one the press does nothing.
                      if (SceneLoader* loader = SceneLoader::Instance())
                          loader->LoadSceneAsyn(GameScene::ByIndex::Home);
                  });
    RectTransform* rt = RectTransform::Of(home->gameObject());
    // Moves the button from the centred place AddButton gave it to the top-left corner. At 260 x
    // 110 with its middle at (170, -95), it leaves a gap of 40 units to both the left and the top
    // edge.
    rt->SetAnchors({0, 1}, {0, 1});
    rt->SetAnchoredPosition({Palette::HOME_BUTTON_X, Palette::HOME_BUTTON_Y});
    return home;
}

}  // namespace ScreenKit
