// The look of the prize wheel: the wheel with its eight prizes turning under a pointer at the
// top, below it the free spin button (or the time left until the next one) and the spin paid
// by a video. The prizes and the spin's easing are authored here.

#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "level_screens/ResultPanelLook.h"
#include "meta/collection/RewardScreenLook.h"
#include "meta/spin/SpinFrame.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/Sprites.h"
#include "platform/screen/RectTransform.h"
#include "platform/screen/Text.h"
#include "ui/kit/Palette.h"
#include "ui/kit/ScreenKit.h"

using namespace platform;

namespace {

using ResultPanelLook::Element;
using ResultPanelLook::Picture;

constexpr Vector2 PANEL{980, 1560};
constexpr float WHEEL_SIZE = 860;
constexpr float WHEEL_Y = 170;
constexpr float CELL_RADIUS = 290;  // from the wheel's middle to a prize's middle
constexpr float CELL_SIZE = 190;
// The pointer's tip and the prizes meet on a collision space of this screen's own.
constexpr int SPIN_SPACE = 5400;

// Clockwise from the top, as the wheel's picture colours them.
const ItemStack PRIZES[] = {
    {ItemID::COIN, 100}, {ItemID::KEY, 1}, {ItemID::COIN, 200}, {ItemID::Skin_4, 1},
    {ItemID::COIN, 300}, {ItemID::KEY, 2}, {ItemID::COIN, 500}, {ItemID::COIN, 1000},
};

void AddWheel(Object* panel, SpinFrame* frame) {
    Object* wheel = Picture(panel, "Wheel", Sprites::Load("sprites/ui/spin_wheel"),
                            {WHEEL_SIZE, WHEEL_SIZE}, {0, WHEEL_Y})
                        ->gameObject();
    for (int i = 0; i < 8; ++i) {
        // Cell i stands 45 degrees clockwise of cell i - 1, upright toward the rim.
        float degrees = -SpinFrame::CELL_ANGLE * static_cast<float>(i);
        float radians = (90 + degrees) * std::numbers::pi_v<float> / 180;
        std::string name = fmt::format("Cell{}", i);
        ItemStackView* cell = RewardScreenLook::AddStackLabel(
            wheel, name.c_str(), {CELL_SIZE, CELL_SIZE},
            {CELL_RADIUS * std::cos(radians), CELL_RADIUS * std::sin(radians)}, Palette::BODY_FONT);
        cell->transform().localRotation = degrees;
        auto* collider = cell->gameObject()->AddComponent<CircleCollider2D>();
        collider->radius = CELL_SIZE * 0.45f;
        collider->isTrigger = true;
        collider->space = SPIN_SPACE;
        frame->lstView.emplace_back("Panel/Wheel/" + name);
    }
    // The pointer stands over the rim; its tip reaches the middle of the top cell.
    constexpr float ARROW_Y = WHEEL_Y + WHEEL_SIZE / 2 + 10;
    Object* arrow =
        Picture(panel, "Arrow", Sprites::Load("sprites/ui/spin_pointer"), {130, 182}, {0, ARROW_Y})
            ->gameObject();
    auto* pointer = arrow->AddComponent<SpinArrow>();
    pointer->audioSound = "sounds/spin_tick";
    auto* tip = arrow->AddComponent<CircleCollider2D>();
    tip->radius = 12;
    tip->offset = {0, WHEEL_Y + CELL_RADIUS - ARROW_Y};
    tip->isTrigger = true;
    tip->space = SPIN_SPACE;
}

void AddButtons(Object* panel) {
    Object* spin = Element(panel, "Spin", {700, 190}, {0, -430})->gameObject();
    RewardScreenLook::AddWideButton(spin, "Free", "FREE SPIN", "sprites/ui/button_wide_green",
                                    {620, 180}, {0, 0});
    Object* wait = Element(spin, "Wait", {700, 190})->gameObject();
    ScreenKit::AddLabel(wait, "Caption", "Next free spin in", Palette::BODY_FONT, 45,
                        Color::FromHex(Palette::WOOD_DARK))
        ->outlineWidth = 0;
    Text* time = ScreenKit::AddLabel(wait, "Time", "00:30:00", Palette::LINE_FONT, -30);
    time->gameObject()->AddComponent<CountDown>();
    auto* groups = spin->AddComponent<DisplayObjects>();
    groups->lstObj = {"Free", "Wait"};

    Button* ads = RewardScreenLook::AddWideButton(
        panel, "Ads", "SPIN", "sprites/ui/button_wide_blue", {480, 160}, {0, -630});
    ScreenKit::AddAdBadge(ads->gameObject());
}

}  // namespace

void SpinFrame::Register() {
    const std::string name(TEMPLATE_NAME);
    if (!Templates::Has(name)) Templates::RegisterBuilder(name, &BuildTemplate);
}

Object* SpinFrame::BuildTemplate() {
    Object* root = Templates::Create(std::string(TEMPLATE_NAME));
    auto* frame = root->AddComponent<SpinFrame>();
    Object* panel = RewardScreenLook::AddScreen(frame, root, "LUCKY SPIN", PANEL);
    AddWheel(panel, frame);
    AddButtons(panel);
    frame->lstReward.assign(std::begin(PRIZES), std::end(PRIZES));
    // Fast at first, slowing to a stop on the cell, never turning back.
    frame->spinCurve = AnimationCurve({{0, 0, 0, 2.6f}, {1, 1, 0, 0}});
    root->SetActive(false);
    return root;
}
