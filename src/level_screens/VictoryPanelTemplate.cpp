// The look of the victory screen: a panel with its ribbon, the princess when the level held
// one, the multiplier bar with its swinging arrow, the reward on offer, the bonus button with
// its video badge and the small decline button.

#include <fmt/format.h>

#include "level_screens/SpinArrow.h"
#include "level_screens/VictoryPanel.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Sprites.h"
#include "platform/screen/Image.h"
#include "platform/screen/RectTransform.h"
#include "platform/tween/Ease.h"
#include "ui/kit/Palette.h"
#include "ui/kit/ScreenKit.h"
#include "ui/transitions/reduced/UIAnimation.h"
#include "ui/transitions/reduced/UIScale.h"
#include "ui/widgets/ItemStackView.h"

using namespace platform;

namespace {

// The bar's colliders meet only each other, never the board's or another screen's.
constexpr int SPIN_SPACE = 4300;
constexpr Vector2 BAR_SIZE{840, 140};
// The bar picture: five fields 184 px wide from x = 20 of its 960.
constexpr float BAR_PICTURE_WIDTH = 960;
constexpr float FIELD_PICTURE_X = 20;
constexpr float FIELD_PICTURE_WIDTH = 184;
constexpr float SHOW_TIME = 0.35f;

RectTransform* Element(Object* parent, const char* name, Vector2 size, Vector2 position = {}) {
    RectTransform* rt = RectTransform::Of(parent->CreateChild(name));
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

Image* Picture(Object* parent, const char* name, const char* path, Vector2 size,
               Vector2 position = {}, SpriteBorder border = {}) {
    auto* image = Element(parent, name, size, position)->gameObject()->AddComponent<Image>();
    image->sprite = Sprites::Load(path, 100, {0.5f, 0.5f}, border);
    if (!border.IsZero()) image->type = ImageType::Sliced;
    image->preserveAspect = border.IsZero();
    image->raycastTarget = false;
    return image;
}

void AddBar(Object* panel, const std::vector<int>& multipliers) {
    Object* spin = Element(panel, "Spin", {BAR_SIZE.x, 300}, {0, 20})->gameObject();
    Object* bar = Picture(spin, "Bar", "sprites/ui/multiplier_bar", BAR_SIZE)->gameObject();
    float scale = BAR_SIZE.x / BAR_PICTURE_WIDTH;
    for (size_t i = 0; i < multipliers.size(); ++i) {
        float left = (FIELD_PICTURE_X + FIELD_PICTURE_WIDTH * static_cast<float>(i)) * scale;
        float width = FIELD_PICTURE_WIDTH * scale;
        RectTransform* field = Element(bar, fmt::format("Field{}", i).c_str(), {width, BAR_SIZE.y},
                                       {left + width / 2 - BAR_SIZE.x / 2, 0});
        auto* label =
            ScreenKit::AddLabel(field->gameObject(), "Amount", fmt::format("x{}", multipliers[i]),
                                Palette::LINE_FONT, 0);
        label->rectTransform()->Stretch();
        field->gameObject()->AddComponent<ItemStackView>();
        auto* collider = field->gameObject()->AddComponent<BoxCollider2D>();
        collider->size = {width, BAR_SIZE.y};
        collider->isTrigger = true;
        collider->space = SPIN_SPACE;
    }
    // The arrow stands over the bar pointing down; its tip dips into the fields.
    Object* arrow =
        Picture(spin, "Arrow", "sprites/ui/multiplier_arrow", {72, 120}, {0, 110})->gameObject();
    auto* spinArrow = arrow->AddComponent<SpinArrow>();
    spinArrow->audioSound = "sounds/spin_tick";
    spinArrow->swingHalfWidth = BAR_SIZE.x / 2 - FIELD_PICTURE_X * scale - 10;
    auto* tip = arrow->AddComponent<BoxCollider2D>();
    tip->size = {8, 30};
    tip->offset = {0, -55};
    tip->isTrigger = true;
    tip->space = SPIN_SPACE;
}

}  // namespace

void VictoryPanel::Register() {
    const std::string name(TEMPLATE_NAME);
    if (!Templates::Has(name)) Templates::RegisterBuilder(name, &BuildTemplate);
}

Object* VictoryPanel::BuildTemplate() {
    Object* root = Templates::Create(std::string(TEMPLATE_NAME));
    RectTransform::Of(root)->Stretch();
    ScreenKit::AddFullPanel(root, "Dim", Color::FromHex(Palette::INK, Palette::DIM_ALPHA));
    auto* frame = root->AddComponent<VictoryPanel>();

    Object* panel =
        Picture(root, "Panel", "sprites/ui/panel", {960, 1240}, {0, -40}, {80, 80, 80, 80})
            ->gameObject();
    Picture(panel, "Ribbon", "sprites/ui/ribbon", {860, 210}, {0, 620}, {170, 0, 170, 0});
    ScreenKit::AddLabel(panel, "Title", "VICTORY!", Palette::PANEL_TITLE_FONT, 640);
    Picture(panel, "Girl", "sprites/icons/PRINCESS", {300, 300}, {0, 330});

    AddBar(panel, frame->lstMultiplier);
    ScreenKit::AddLabel(panel, "Reward", "", Palette::HEADLINE_FONT, -170,
                        Color::FromHex(Palette::GOLD_LIGHT));

    Button* bonus = ScreenKit::AddButton(panel, "Bonus", "", {600, 180}, -370,
                                         Color::FromHex(Palette::GREEN), nullptr);
    Picture(bonus->gameObject(), "AdsOn", "sprites/ui/badge_ad", {120, 120}, {270, 70});
    Button* decline = ScreenKit::AddButton(panel, "NoThanks", "No, thanks", {420, 110}, -540,
                                           Color::FromHex(Palette::STONE_DARK), nullptr);
    decline->gameObject()->SetActive(false);

    auto* showAnimation = root->AddComponent<UIAnimation>();
    auto* grow = root->AddComponent<UIScale>();
    grow->target = {"Panel"};
    grow->duration = SHOW_TIME;
    grow->ease = Ease::OutBack;
    grow->from = {0.4f, 0.4f, 1};
    grow->to = Vector3::One();
    showAnimation->Add(grow);
    frame->showAnimation = Vesko::Engine::UI::ComponentRef<UIAnimation>::To(frame, showAnimation);
    root->SetActive(false);
    return root;
}
