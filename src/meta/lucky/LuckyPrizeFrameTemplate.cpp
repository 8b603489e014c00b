// The look of the lucky prize (the keys it costs show on the counter above every screen): nine
// cards in three rows (each a prize on a card face, a back that covers it and a shade while it
// cannot be picked) and the buttons: play for three keys, a key for a video, one more pick for a
// video.

#include <fmt/format.h>

#include "level_screens/ResultPanelLook.h"
#include "meta/collection/RewardScreenLook.h"
#include "meta/lucky/LuckyPrizeFrame.h"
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

using ResultPanelLook::Element;
using ResultPanelLook::Picture;

constexpr Vector2 PANEL{980, 1560};
constexpr Vector2 CARD{250, 344};
constexpr Vector2 GAP{290, 384};
constexpr float CARDS_Y = 60;

void AddCard(Object* cards, LuckyPrizeFrame* frame, int index) {
    std::string name = fmt::format("Card{}", index);
    Vector2 at((static_cast<float>(index % 3) - 1) * GAP.x,
               (1 - static_cast<float>(index / 3)) * GAP.y);
    Object* card = Element(cards, name.c_str(), CARD, at)->gameObject();
    card->AddComponent<Image>()->color = Color::Clear();  // the whole card takes the press
    Picture(card, "Front", Sprites::Load("sprites/ui/card_front"), CARD);
    RewardScreenLook::AddStackLabel(card, "Prize", {200, 200}, {0, 0}, Palette::BODY_FONT);
    Picture(card, "Cover", Sprites::Load("sprites/ui/card_back"), CARD)->transform().localScale =
        Vector3(0, 0, 1);
    Image* block = Picture(card, "Block", Sprites::Load("sprites/ui/card_front"), CARD);
    block->color = Color::FromHex(Palette::INK, 0.35f);
    block->gameObject()->SetActive(false);
    auto* button = card->AddComponent<Button>();
    button->transition = ButtonTransition::Scale;
    card->AddComponent<LuckyPrizeView>();
    frame->lstView.emplace_back("Panel/Cards/" + name);
}

}  // namespace

void LuckyPrizeFrame::Register() {
    const std::string name(TEMPLATE_NAME);
    if (!Templates::Has(name)) Templates::RegisterBuilder(name, &BuildTemplate);
}

Object* LuckyPrizeFrame::BuildTemplate() {
    Object* root = Templates::Create(std::string(TEMPLATE_NAME));
    auto* frame = root->AddComponent<LuckyPrizeFrame>();
    Object* panel = RewardScreenLook::AddScreen(frame, root, "LUCKY PRIZE", PANEL);
    Object* cards = Element(panel, "Cards", {900, 1150}, {0, CARDS_Y})->gameObject();
    for (int i = 0; i < CARDS; ++i)
        AddCard(cards, frame, i);

    constexpr Vector2 BUTTON{640, 170};
    constexpr Vector2 AT{0, -620};
    Button* play = RewardScreenLook::AddWideButton(panel, "Play", "PLAY FOR 3",
                                                   "sprites/ui/button_wide_green", BUTTON, AT);
    Picture(play->gameObject(), "Key", Sprites::Load("sprites/icons/items/KEY"), {100, 100},
            {250, 0});
    Button* key = RewardScreenLook::AddWideButton(panel, "AdsKey", "GET A KEY",
                                                  "sprites/ui/button_wide_blue", BUTTON, AT);
    ScreenKit::AddAdBadge(key->gameObject());
    Button* pick = RewardScreenLook::AddWideButton(panel, "AdsPick", "ONE MORE",
                                                   "sprites/ui/button_wide_purple", BUTTON, AT);
    ScreenKit::AddAdBadge(pick->gameObject());
    root->SetActive(false);
    return root;
}
