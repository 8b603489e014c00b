/*
 * Assembles the game's screens from code: each helper creates an object, sets its rectangle and
 * adds the component that draws or reacts. Most return that component, so a caller can move or
 * restyle it afterwards, as AddHomeButton does with the button from AddButton. Children are added
 * back to front, so the order of calls inside a helper is also the drawing order.
 */
#include "SceneWidgets.h"

#include <string>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprites.h"
#include "platform/screen/Button.h"
#include "platform/screen/Canvas.h"
#include "platform/screen/Image.h"
#include "platform/screen/RectTransform.h"
#include "platform/screen/Text.h"
#include "services/startup/GameScene.h"
#include "services/startup/SceneLoader.h"

namespace app {

using namespace platform;

namespace {

void SetUpCanvas(Object* object, int sortingOrder) {
    auto* canvas = object->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    RectTransform::Of(object);
}

// A picture of its natural size times `scale`, its bottom `bottom` units above the middle.
Image* AddPicture(Object* parent, std::string_view name, std::string_view path, Vector2 pixels,
                  float scale, float bottom) {
    RectTransform* rt = RectTransform::Of(parent->CreateChild(std::string(name)));
    // With the pivot at the bottom centre, the position below is the picture's lower edge, which
    // lets AddLogo stack pieces by adding up their heights.
    rt->SetPivot({0.5f, 0});
    rt->SetSizeDelta({pixels.x * scale, pixels.y * scale});
    rt->SetAnchoredPosition({0, bottom});
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->sprite = Sprites::Load(path);
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

// The logo: the hero on top of his tower.
void AddLogo(Object* parent, float bottom) {
    RectTransform* logo = RectTransform::Of(parent->CreateChild("Logo"));
    logo->SetSizeDelta({460, 560});
    // The pivot is left alone here, so `bottom` places the middle of the box: 80 with a height of
    // 560 spans -200 to 360.
    logo->SetAnchoredPosition({0, bottom});
    Object* o = logo->gameObject();
    constexpr float kScale = 0.5f;
    // Starts at the lower edge of the 560 box. Pieces 128 pixels high take 64 units at half scale,
    // so the foundation sits at -280, the walls at -216 and -152, the top at -88 and the hero at
    // 12.
    float y = -280;
    AddPicture(o, "Foundation", "sprites/board/tower_bottom", {896, 128}, kScale, y);
    y += 64;
    for (const char* wall : {"Wall", "Wall"}) {
        AddPicture(o, wall, "sprites/board/tower_middle", {832, 128}, kScale, y);
        y += 64;
    }
    AddPicture(o, "Top", "sprites/board/hero_tower_top", {832, 288}, kScale, y);
    // The hero stands on the battlements, a little into the top picture.
    AddPicture(o, "Hero", "sprites/icons/HERO", {256, 256}, 0.9f, y + 100);
}

}  // namespace

void AddCamera(Scene& scene, Color background) {
    Object* o = scene.Create("Main Camera");
    o->tag = "MainCamera";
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
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->color = color;
    return image;
}

Text* AddLabel(Object* parent, std::string_view name, std::string_view text, float fontSize,
               float y, Color color) {
    RectTransform* rt = RectTransform::Of(parent->CreateChild(std::string(name)));
    // The box and outline follow the font size: 150 gives a box 225 high and an outline of about
    // 10.7. With wrapping off, text wider than 1000 stays on one line.
    rt->SetSizeDelta({1000, fontSize * 1.5f});
    rt->SetAnchoredPosition({0, y});
    auto* label = rt->gameObject()->AddComponent<Text>();
    label->SetText(text);
    label->fontSize = fontSize;
    label->fontStyle = FontStyle::Bold;
    label->alignment = TextAlign::MiddleCenter;
    label->wrap = false;
    label->color = color;
    label->outlineColor = Color::FromHex(colors::kInk);
    label->outlineWidth = fontSize / 14;
    label->raycastTarget = false;
    return label;
}

Button* AddButton(Object* parent, std::string_view name, std::string_view caption, Vector2 size,
                  float y, Color color, std::function<void()> onClick) {
    RectTransform* rt = RectTransform::Of(parent->CreateChild(std::string(name)));
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition({0, y});
    Object* o = rt->gameObject();
    // An ink frame behind the face gives the bold outline of our pictures.
    auto* frame = o->AddComponent<Image>();
    // The frame is the image that takes presses; the face and caption have raycasts off so that
    // they don't get in its way. The face is inset by 10 on each side, which leaves the ink
    // showing as a border.
    frame->color = Color::FromHex(colors::kInk);
    RectTransform* face = RectTransform::Of(o->CreateChild("Face"));
    face->Stretch();
    face->SetOffsetMin({10, 10});
    face->SetOffsetMax({-10, -10});
    auto* faceImage = face->gameObject()->AddComponent<Image>();
    faceImage->color = color;
    faceImage->raycastTarget = false;
    Text* label = AddLabel(o, "Caption", caption, size.y * 0.45f, 0);
    // Replaces AddLabel's fixed 1000-wide box with the button's own area, so the caption stays
    // centred on buttons of any size.
    label->rectTransform()->Stretch();
    auto* button = o->AddComponent<Button>();
    button->transition = ButtonTransition::Scale;
    // An empty function is not added, since calling it on a press would throw.
    if (onClick) button->onClick.AddListener(std::move(onClick));
    return button;
}

Button* AddHomeButton(Object* canvas) {
    Button* home =
        AddButton(canvas, "Home", "Home", {260, 110}, 0, Color::FromHex(colors::kBlue), [] {
            if (SceneLoader* loader = SceneLoader::Instance())
                loader->LoadSceneAsyn(GameScene::ByIndex::Home);
        });
    RectTransform* rt = RectTransform::Of(home->gameObject());
    // AddButton has placed it around the middle; the anchors now move to the top-left corner and
    // the position counts from there. A 260 x 110 button centred at (170, -95) leaves a margin of
    // 40 on both sides.
    rt->SetAnchors({0, 1}, {0, 1});
    rt->SetAnchoredPosition({170, -95});
    return home;
}

void AddSplash(Object* parent) {
    // The sky comes first so that the logo and the texts draw over it.
    AddFullPanel(parent, "Sky", Color::FromHex(colors::kSky));
    AddLogo(parent, 80);
    AddLabel(parent, "Title", "Towerkin", 150, 560);
    // The text is already ink, the outline's colour, so AddLabel's outline would only thicken the
    // letters.
    AddLabel(parent, "Loading", "Loading...", 64, -520, Color::FromHex(colors::kInk))
        ->outlineWidth = 0;
}

}  // namespace app
