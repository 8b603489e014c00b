// The look of the login calendar: six days in two rows of three and the seventh, the big one,
// across the bottom. Each day shows its number, its reward, a gold glow while it can be
// claimed and a tick once it is claimed. The rewards are authored here.

#include <fmt/format.h>

#include "level_screens/ResultPanelLook.h"
#include "meta/collection/RewardScreenLook.h"
#include "meta/daily/DailyFrame.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/render/Sprites.h"
#include "platform/screen/Button.h"
#include "platform/screen/Image.h"
#include "platform/screen/RectTransform.h"
#include "platform/screen/Text.h"
#include "ui/kit/Palette.h"
#include "ui/kit/ScreenKit.h"

using namespace platform;

namespace {

using ResultPanelLook::Element;
using ResultPanelLook::Picture;

constexpr Vector2 PANEL{980, 1500};
constexpr Vector2 DAY{280, 360};
constexpr Vector2 BIG_DAY{880, 300};

// The seven days' rewards, growing toward the week's end; the seventh is a skin.
const ItemStack REWARDS[] = {
    {ItemID::COIN, 100}, {ItemID::COIN, 200}, {ItemID::KEY, 1},    {ItemID::COIN, 300},
    {ItemID::KEY, 2},    {ItemID::COIN, 500}, {ItemID::Skin_2, 1},
};

// The box picture, its corners kept whatever the cell's shape.
Sprite Box() {
    return Sprites::Load("sprites/ui/box", 100, {0.5f, 0.5f}, {70, 70, 70, 70});
}

void AddDay(Object* panel, DailyFrame* frame, int index, Vector2 size, Vector2 position) {
    std::string name = fmt::format("Day{}", index + 1);
    RectTransform* cell = Element(panel, name.c_str(), size, position);
    Object* o = cell->gameObject();
    o->AddComponent<Image>()->color = Color::Clear();  // the whole day takes the press
    // The glow first, so it is drawn behind the box.
    Image* glow = Picture(o, "Active", Box(), size + Vector2(36, 36));
    glow->color = Color::FromHex(Palette::GOLD);
    Picture(o, "Box", Box(), size);
    ScreenKit::AddLabel(o, "Title", fmt::format("Day {}", index + 1), Palette::BODY_FONT,
                        size.y / 2 - 45, Color::FromHex(Palette::WOOD_DARK))
        ->outlineWidth = 0;
    float side = std::min(size.x, size.y) - 90;
    RewardScreenLook::AddStackLabel(o, "Reward", {side, side}, {0, -25}, Palette::BODY_FONT);
    Image* tick = Picture(o, "Tick", Sprites::Load("sprites/ui/icon_check"), {150, 150},
                          {size.x / 2 - 60, -size.y / 2 + 60});
    tick->gameObject()->SetActive(false);
    glow->gameObject()->SetActive(false);
    auto* button = o->AddComponent<Button>();
    button->transition = ButtonTransition::Scale;
    o->AddComponent<DailyView>();
    frame->lstDailyView.emplace_back("Panel/" + name);
}

}  // namespace

void DailyFrame::Register() {
    const std::string name(TEMPLATE_NAME);
    if (!Templates::Has(name)) Templates::RegisterBuilder(name, &BuildTemplate);
}

Object* DailyFrame::BuildTemplate() {
    Object* root = Templates::Create(std::string(TEMPLATE_NAME));
    auto* frame = root->AddComponent<DailyFrame>();
    Object* panel = RewardScreenLook::AddScreen(frame, root, "DAILY REWARD", PANEL);
    ScreenKit::AddLabel(panel, "Hint", "Come back every day!", Palette::BODY_FONT, 545,
                        Color::FromHex(Palette::WOOD_DARK))
        ->outlineWidth = 0;
    const float gap = DAY.x + 20;
    for (int i = 0; i < 6; ++i) {
        float x = (static_cast<float>(i % 3) - 1) * gap;
        float y = i < 3 ? 320.0f : -60.0f;
        AddDay(panel, frame, i, DAY, {x, y});
    }
    AddDay(panel, frame, 6, BIG_DAY, {0, -440});
    frame->lstReward.assign(std::begin(REWARDS), std::end(REWARDS));
    root->SetActive(false);
    return root;
}
