// The look of the victory screen: a panel with its ribbon, the princess dancing when the level
// held one, confetti, the multiplier bar with its swinging arrow, the reward on offer, the bonus
// button with its video badge and the small decline button.

#include <fmt/format.h>

#include "level_screens/ResultPanelLook.h"
#include "level_screens/SpinArrow.h"
#include "level_screens/VictoryPanel.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/ParticleSetup.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Sprites.h"
#include "platform/screen/Image.h"
#include "platform/screen/ParticleGraphic.h"
#include "platform/screen/RectTransform.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "ui/kit/Palette.h"
#include "ui/kit/ScreenKit.h"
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

using ResultPanelLook::Element;

Image* Picture(Object* parent, const char* name, const char* path, Vector2 size,
               Vector2 position = {}) {
    return ResultPanelLook::Picture(parent, name, Sprites::Load(path), size, position);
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
    // The gold rim goes to the field the arrow points at; hidden until it points at one.
    Picture(bar, "Rim", "sprites/ui/multiplier_rim", {FIELD_PICTURE_WIDTH * scale, BAR_SIZE.y})
        ->gameObject()
        ->SetActive(false);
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

// The princess cheering over the bar, standing on her box's bottom edge.
void AddGirl(Object* panel) {
    RectTransform* rt = Element(panel, "Girl", {420, 340}, {0, 180});
    rt->SetPivot({0.5f, 0});
    Object* o = rt->gameObject();
    auto* figure = o->AddComponent<SkeletonAnimation>();
    figure->skeletonName = "princess";
    figure->initialAnimation = "dance";
    o->AddComponent<SkeletonGraphic>()->sizing = SkeletonGraphic::Sizing::Fit;
}

// A confetti emitter `name` of the effect `effect`, its middle at `position` from the top
// middle of the screen.
void AddConfetti(Object* parent, const char* name, const char* effect, Vector2 position) {
    Object* o = parent->CreateChild(name);
    ScreenKit::Place(o, {0.5f, 1}, position);
    auto* particles = o->AddComponent<ParticleSystem>();
    ParticleSetup::Apply(*particles, effect);
    particles->playOnAwake = false;
    o->AddComponent<ParticleGraphic>();
}

// The celebration ("Confetti", over the panel): a burst thrown up from behind the ribbon,
// and a light rain from the top edge for as long as the screen shows.
void AddCelebration(Object* root) {
    RectTransform* confetti = RectTransform::Of(root->CreateChild("Confetti"));
    confetti->Stretch();
    AddConfetti(confetti->gameObject(), "Burst", "effects/confetti_burst", {0, -420});
    AddConfetti(confetti->gameObject(), "Rain", "effects/confetti_rain", {0, 30});
}

}  // namespace

void VictoryPanel::Register() {
    const std::string name(TEMPLATE_NAME);
    if (!Templates::Has(name)) Templates::RegisterBuilder(name, &BuildTemplate);
}

Object* VictoryPanel::BuildTemplate() {
    Object* root = Templates::Create(std::string(TEMPLATE_NAME));
    auto* frame = root->AddComponent<VictoryPanel>();
    Object* panel = ResultPanelLook::AddPanel(root, "VICTORY!");
    AddGirl(panel);

    AddBar(panel, frame->lstMultiplier);
    ScreenKit::AddLabel(panel, "Reward", "", Palette::HEADLINE_FONT, -170,
                        Color::FromHex(Palette::GOLD_LIGHT));

    Button* bonus = ScreenKit::AddButton(panel, "Bonus", "", {600, 180}, -370,
                                         Color::FromHex(Palette::GREEN), nullptr);
    Picture(bonus->gameObject(), "AdsOn", "sprites/ui/badge_ad", {120, 120}, {270, 70});
    Button* decline = ScreenKit::AddButton(panel, "NoThanks", "No, thanks", {420, 110}, -540,
                                           Color::FromHex(Palette::STONE_DARK), nullptr);
    decline->gameObject()->SetActive(false);

    AddCelebration(root);
    ResultPanelLook::AddPopIn(frame, root);
    root->SetActive(false);
    return root;
}
