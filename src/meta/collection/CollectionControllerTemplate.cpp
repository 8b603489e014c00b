// The look of the reward counters and their flying icons.

#include "meta/collection/CollectionController.h"
#include "meta/collection/CollectionItem.h"
#include "meta/collection/CollectionPack.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/render/Sprites.h"
#include "platform/screen/Canvas.h"
#include "platform/screen/Image.h"
#include "platform/screen/RectTransform.h"
#include "platform/screen/Text.h"

using namespace platform;

namespace {

// Above every scene's screens, below the scene loader's fade.
constexpr int kCanvasOrder = 900;
constexpr unsigned kInk = 0x2b2233;
constexpr Vector2 kCounterSize{300, 110};

RectTransform* AddElement(Object* parent, const char* name) {
    return RectTransform::Of(parent->CreateChild(name));
}

// A counter: a dark rounded plate, the item's icon on its left (the pulse target), its number.
void AddCounter(Object* canvas, const char* name, const char* icon, const char* sound) {
    RectTransform* rt = AddElement(canvas, name);
    rt->SetAnchors({1, 1}, {1, 1});
    rt->SetPivot({1, 1});
    rt->SetSizeDelta(kCounterSize);
    auto* plate = rt->gameObject()->AddComponent<Image>();
    plate->color = Color::FromHex(kInk, 0.7f);
    plate->raycastTarget = false;

    RectTransform* pack = AddElement(rt->gameObject(), "Pack");
    pack->SetAnchors({0, 0.5f}, {0, 0.5f});
    pack->SetSizeDelta({120, 120});
    pack->SetAnchoredPosition({50, 0});
    auto* picture = pack->gameObject()->AddComponent<Image>();
    picture->sprite = Sprites::Load(icon);
    picture->preserveAspect = true;
    picture->raycastTarget = false;
    pack->gameObject()->AddComponent<CollectionPack>()->soundType = sound;

    RectTransform* amount = AddElement(rt->gameObject(), "Amount");
    amount->SetAnchors({0, 0}, {1, 1});
    amount->SetOffsetMin({110, 0});
    amount->SetOffsetMax({-16, 0});
    auto* label = amount->gameObject()->AddComponent<Text>();
    label->SetText("0");
    label->fontSize = 64;
    label->fontStyle = FontStyle::Bold;
    label->alignment = TextAlign::MiddleRight;
    label->wrap = false;
    label->outlineColor = Color::FromHex(kInk);
    label->outlineWidth = 4;
    label->raycastTarget = false;
}

}  // namespace

Object* CollectionItem::BuildTemplate() {
    Object* root = Templates::Create("CollectionItem");
    RectTransform* rt = RectTransform::Of(root);
    rt->SetSizeDelta({110, 110});
    auto* image = root->AddComponent<Image>();
    image->preserveAspect = true;
    image->raycastTarget = false;
    auto* item = root->AddComponent<CollectionItem>();
    item->timeTarget = 0.6f;
    item->audioClip = "sounds/popup_open";
    return root;
}

Object* CollectionController::BuildTemplate() {
    Object* root = Templates::Create(TEMPLATE_NAME);
    auto* controller = root->AddComponent<CollectionController>();
    Object* iconTemplate = CollectionItem::BuildTemplate();
    controller->collecItemPref = iconTemplate->GetComponent<CollectionItem>();
    controller->fRandom = 40;
    // Home: the two counters side by side in the top-right corner; in a level they stand
    // one under the other there, below the level's top row of buttons.
    controller->posHome = {-30, -30};
    controller->posHomeKey = {-30 - kCounterSize.x - 20, -30};
    controller->posGame = {-30, -170};
    controller->posGameKey = {-30, -170 - kCounterSize.y - 16};

    Object* canvas = root->CreateChild("Canvas");
    canvas->AddComponent<Canvas>()->sortingOrder = kCanvasOrder;
    RectTransform::Of(canvas);

    RectTransform* dim = AddElement(canvas, "BackGround");
    dim->Stretch();
    dim->gameObject()->AddComponent<Image>()->color = Color::FromHex(kInk, 0.6f);

    AddCounter(canvas, "Coin", "sprites/icons/items/COIN.svg", "sounds/coin");
    AddCounter(canvas, "Key", "sprites/icons/items/KEY.svg", "sounds/key");

    AddElement(canvas, "Icons")->Stretch();
    return root;
}
