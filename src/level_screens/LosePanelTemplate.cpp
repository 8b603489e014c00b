// The look of the defeat screen: a panel with its ribbon and the level, the hero in what he
// wears, the countdown ring, and the skip (with its video badge), home and replay buttons.

#include "level_screens/LosePanel.h"
#include "level_screens/ResultPanelLook.h"
#include "meta/home/HeroSpineUIBase.h"
#include "meta/home/SpineUIBase.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/render/Sprites.h"
#include "platform/screen/Image.h"
#include "platform/screen/RectTransform.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "ui/kit/Palette.h"
#include "ui/kit/ScreenKit.h"

using namespace platform;

namespace {

using ResultPanelLook::Element;
using ResultPanelLook::Picture;

// Home and Replay sit at x -200 and 200; at 360 wide they leave a gap of 40 between them.
constexpr Vector2 SMALL_BUTTON{360, 130};

// AddButton places a button by height alone, so the full position is set afterwards. The press is
// wired later, in LosePanel::Awake, which finds each button by its name under "Panel".
Button* PlacedButton(Object* parent, const char* name, const char* caption, Vector2 size,
                     Vector2 position, unsigned color) {
    Button* button = ScreenKit::AddButton(parent, name, caption, size, position.y,
                                          Color::FromHex(color), nullptr);
    RectTransform::Of(button->gameObject())->SetAnchoredPosition(position);
    return button;
}

// The hero, fitted into his box, standing on its bottom edge.
void AddHero(Object* panel) {
    // The name is part of the path "Panel/Hero", by which LosePanel finds the figure to dress it
    // on each showing.
    RectTransform* rt = Element(panel, "Hero", {420, 420}, {0, 250});
    Object* o = rt->gameObject();
    auto* figure = o->AddComponent<SkeletonAnimation>();
    figure->skeletonName = "hero";
    figure->initialAnimation = "lose";
    // The defeat animation plays through once and does not repeat.
    figure->initialLoop = false;
    o->AddComponent<SkeletonGraphic>()->sizing = SkeletonGraphic::Sizing::Fit;
    o->AddComponent<SpineUIBase>();
    o->AddComponent<HeroSpineUIBase>();
}

}  // namespace

void LosePanel::Register() {
    const std::string name(TEMPLATE_NAME);
    // A second call finds the name taken and does nothing.
    if (!Templates::Has(name)) Templates::RegisterBuilder(name, &BuildTemplate);
}

Object* LosePanel::BuildTemplate() {
    Object* root = Templates::Create(std::string(TEMPLATE_NAME));
    auto* frame = root->AddComponent<LosePanel>();
    Object* panel = ResultPanelLook::AddPanel(root, "DEFEAT");
    // The caption is a placeholder: LosePanel::OnShow finds this label as "Panel/Level" and writes
    // the real number.
    ScreenKit::AddLabel(panel, "Level", "Level 1", Palette::LINE_FONT, 500,
                        Color::FromHex(Palette::WOOD_DARK))
        ->outlineWidth = 0;
    AddHero(panel);

    // The ring empties as the countdown runs.
    Object* ring = Picture(panel, "Ring", Sprites::Circle(), {200, 200}, {0, -90})->gameObject();
    ring->GetComponent<Image>()->color = Color::FromHex(Palette::INK);
    // A child of the ring, so its path is "Panel/Ring/Fill", as fillImage expects. At 170 against
    // the ring's 200 it leaves a dark rim 15 wide all round.
    Image* fill = Picture(ring, "Fill", Sprites::Circle(), {170, 170});
    fill->color = Color::FromHex(Palette::RED);
    // The countdown works by writing fillAmount, which cuts the picture only when its type is
    // Filled; Radial360 makes the cut sweep round the circle.
    fill->type = ImageType::Filled;
    fill->fillMethod = FillMethod::Radial360;

    Button* skip = PlacedButton(panel, "Skip", "Skip level", {600, 170}, {0, -330}, Palette::GREEN);
    Picture(skip->gameObject(), "AdsOn", Sprites::Load("sprites/ui/badge_ad"), {120, 120},
            {270, 70});
    PlacedButton(panel, "Home", "Home", SMALL_BUTTON, {-200, -520}, Palette::BLUE);
    // Starts hidden; LosePanel::OnShow hides it again on each showing and brings it back after
    // REPLAY_DELAY.
    PlacedButton(panel, "Replay", "Replay", SMALL_BUTTON, {200, -520}, Palette::BLUE)
        ->gameObject()
        ->SetActive(false);

    // Needs the child "Panel" that AddPanel made above, since the animation targets it by that
    // name.
    ResultPanelLook::AddPopIn(frame, root);
    root->SetActive(false);
    return root;
}
