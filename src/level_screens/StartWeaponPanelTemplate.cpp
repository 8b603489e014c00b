// The look of the start-weapon offer: a panel with its ribbon, two columns each holding the
// hero with the offered weapon over the button that takes it (its icon, "+power" and the video
// badge), and the small decline button under them.

#include "level_screens/ResultPanelLook.h"
#include "level_screens/StartWeaponPanel.h"
#include "meta/home/HeroSpineUIBase.h"
#include "meta/home/SpineUIBase.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/screen/Image.h"
#include "platform/screen/RectTransform.h"
#include "platform/screen/Text.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "ui/kit/Palette.h"
#include "ui/kit/ScreenKit.h"

using namespace platform;

namespace {

using ResultPanelLook::Element;

constexpr float COLUMN_X = 225;
constexpr Vector2 COLUMN_SIZE{420, 900};
constexpr Vector2 OFFER_SIZE{380, 330};

// The hero in his box, standing on its bottom edge, idle until the turns start. The second
// one faces the first, so their turns look like a bout and neither swings off the panel.
void AddHero(Object* column, bool facingLeft) {
    Object* o = Element(column, "Hero", {380, 460}, {0, 180})->gameObject();
    if (facingLeft) o->transform().localScale = {-1, 1, 1};
    RectTransform::Of(o)->SetPivot({0.5f, 0});
    RectTransform::Of(o)->SetAnchoredPosition({0, -60});
    auto* figure = o->AddComponent<SkeletonAnimation>();
    figure->skeletonName = "hero";
    figure->initialAnimation = "idle";
    o->AddComponent<SkeletonGraphic>()->sizing = SkeletonGraphic::Sizing::Fit;
    o->AddComponent<SpineUIBase>();
    o->AddComponent<HeroSpineUIBase>();
}

// The button taking an offer: the weapon's icon on its face, "+power" under it.
void AddOfferButton(Object* column) {
    Button* button = ScreenKit::AddButton(column, "Button", "+0", OFFER_SIZE, -260,
                                          Color::FromHex(Palette::GREEN), nullptr);
    Transform* face = button->transform().Find("Face");
    Image* icon = ResultPanelLook::Picture(face->gameObject(), "Icon", {}, {190, 190}, {0, 50});
    icon->preserveAspect = true;
    auto* caption = button->transform().Find("Caption")->gameObject()->GetComponent<Text>();
    caption->fontSize = Palette::HEADLINE_FONT;
    RectTransform* rt = caption->rectTransform();
    rt->SetAnchors({0, 0}, {1, 0});
    rt->SetSizeDelta({0, 130});
    rt->SetAnchoredPosition({0, 80});
    ScreenKit::AddAdBadge(button->gameObject());
}

void AddColumn(Object* panel, const char* name, float x) {
    Object* column = Element(panel, name, COLUMN_SIZE, {x, 40})->gameObject();
    AddHero(column, x > 0);
    AddOfferButton(column);
}

}  // namespace

void StartWeaponPanel::Register() {
    const std::string name(TEMPLATE_NAME);
    if (!Templates::Has(name)) Templates::RegisterBuilder(name, &BuildTemplate);
}

Object* StartWeaponPanel::BuildTemplate() {
    Object* root = Templates::Create(std::string(TEMPLATE_NAME));
    auto* frame = root->AddComponent<StartWeaponPanel>();
    Object* panel = ResultPanelLook::AddPanel(root, "FREE WEAPON");
    AddColumn(panel, "Offer1", -COLUMN_X);
    AddColumn(panel, "Offer2", COLUMN_X);
    ScreenKit::AddButton(panel, "No", "No, thanks", {420, 110}, -520,
                         Color::FromHex(Palette::STONE_DARK), nullptr)
        ->gameObject()
        ->SetActive(false);
    ResultPanelLook::AddPopIn(frame, root);
    root->SetActive(false);
    return root;
}
