// The look of the reward counters and their flying icons.

#include "level_screens/ItemListener.h"
#include "meta/collection/CollectionController.h"
#include "meta/collection/CollectionItem.h"
#include "meta/collection/CollectionPack.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/render/Sprites.h"
#include "platform/screen/Image.h"
#include "platform/screen/RectTransform.h"
#include "platform/screen/Text.h"
#include "ui/kit/Palette.h"
#include "ui/kit/ScreenKit.h"

using namespace platform;

namespace {

// Above every scene's screens, below the scene loader's fade.
constexpr int CANVAS_ORDER = 900;
constexpr Vector2 COUNTER_SIZE{340, 110};  // room for four digits beside the icon
constexpr float COUNTER_MARGIN = 30;
// In a level the counters stand under the HUD's right column of buttons.
constexpr float LEVEL_COUNTERS_TOP = -Palette::HUD_COLUMN_DEPTH - COUNTER_MARGIN;
constexpr float PLATE_ALPHA = 0.7f;
constexpr float SHOP_BUTTON = 70;

RectTransform* AddElement(Object* parent, const char* name) {
    return RectTransform::Of(parent->CreateChild(name));
}

// A counter: a dark plate, the item's icon on its left (the pulse target), its number kept by
// an ItemListener, and the shop's plus button on its right.
void AddCounter(Object* canvas, const char* name, ItemID item, const char* icon,
                const char* sound) {
    RectTransform* rt = AddElement(canvas, name);
    rt->SetAnchors({1, 1}, {1, 1});
    rt->SetPivot({1, 1});
    rt->SetSizeDelta(COUNTER_SIZE);
    auto* plate = rt->gameObject()->AddComponent<Image>();
    plate->color = Color::FromHex(Palette::INK, PLATE_ALPHA);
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

    Text* label = ScreenKit::AddLabel(rt->gameObject(), "Amount", "0", Palette::LINE_FONT, 0);
    RectTransform* amount = label->rectTransform();
    amount->SetAnchors({0, 0}, {1, 1});
    amount->SetOffsetMin({110, 0});
    amount->SetOffsetMax({-SHOP_BUTTON - 16, 0});
    label->alignment = TextAlign::MiddleRight;

    ScreenKit::AddPictureButton(rt->gameObject(), "Shop", "sprites/ui/icon_plus", "",
                                {SHOP_BUTTON, SHOP_BUTTON}, {1, 0.5f}, {-SHOP_BUTTON / 2 - 8, 0},
                                nullptr);
    rt->gameObject()->AddComponent<ItemListener>()->itemID = item;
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
    // one under the other there, below the level's top row of buttons. Both read coins first
    // (left, or above), then keys.
    controller->posHome = {-2 * COUNTER_MARGIN - COUNTER_SIZE.x, -COUNTER_MARGIN};
    controller->posHomeKey = {-COUNTER_MARGIN, -COUNTER_MARGIN};
    controller->posGame = {-COUNTER_MARGIN, LEVEL_COUNTERS_TOP};
    controller->posGameKey = {-COUNTER_MARGIN,
                              LEVEL_COUNTERS_TOP - COUNTER_SIZE.y - COUNTER_MARGIN};

    Object* canvas = ScreenKit::AddCanvasChild(root, "Canvas", CANVAS_ORDER);
    ScreenKit::AddFullPanel(canvas, "BackGround", Color::FromHex(Palette::INK, Palette::DIM_ALPHA));

    AddCounter(canvas, "Coin", ItemID::COIN, "sprites/icons/items/COIN.svg", "sounds/coin");
    AddCounter(canvas, "Key", ItemID::KEY, "sprites/icons/items/KEY.svg", "sounds/key");

    AddElement(canvas, "Icons")->Stretch();
    return root;
}
