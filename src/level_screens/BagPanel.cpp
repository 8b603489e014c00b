/*
 * Builds the bag screen as a template in code and runs the shown copy. Register stores the
 * builder; Awake ties the slot views and the close button to the panel; OnShow fills the slots
 * from the hero's bag, read afresh through the scene's GamePlayManager. A slot's use button comes
 * back to UseWeapon, which arms the hero and hides the panel. OnShow and Hide switch the counters
 * as a pair.
 */
#include "level_screens/BagPanel.h"

#include <fmt/format.h>

#include "foundation/singleton/SceneLookup.h"
#include "level/GamePlayManager.h"
#include "level/HeroMain.h"
#include "level/PieceFactory.h"
#include "level/Weapon.h"
#include "meta/collection/CollectionController.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/render/Sprites.h"
#include "platform/screen/Image.h"
#include "platform/screen/RectTransform.h"
#include "ui/kit/Palette.h"
#include "ui/kit/ScreenKit.h"

using platform::Color;
using platform::Object;
using platform::RectTransform;
using platform::Vector2;

namespace {

constexpr int COLUMNS = 3;
constexpr float SLOT = 230;       // a slot's side
constexpr float COLUMN_GAP = 40;  // between slots side by side
constexpr float ROW_GAP = 90;     // between rows: room for the use button under a slot
constexpr Vector2 PANEL{900, 900};

platform::Image* Picture(Object* parent, const char* name, const char* picture, Vector2 size,
                         platform::SpriteBorder border = {}) {
    RectTransform* rt = RectTransform::Of(parent->CreateChild(name));
    rt->SetSizeDelta(size);
    auto* image = rt->gameObject()->AddComponent<platform::Image>();
    image->sprite = platform::Sprites::Load(picture, 100, {0.5f, 0.5f}, border);
    // Slicing keeps the corners of a bordered picture at their own size when it is stretched.
    if (!border.IsZero()) image->type = platform::ImageType::Sliced;
    return image;
}

void BuildSlot(Object* slots, int index) {
    int row = index / COLUMNS, column = index % COLUMNS;
    platform::Image* box = Picture(slots, fmt::format("Slot{}", index).c_str(), "sprites/ui/box",
                                   {SLOT, SLOT}, {48, 48, 48, 48});
    // Centres 3 columns and 2 rows on the parent: slot 0 stands at (-270, 160), slot 4 at (0,
    // -160).
    box->rectTransform()->SetAnchoredPosition(
        {(column - (COLUMNS - 1) / 2.f) * (SLOT + COLUMN_GAP), (0.5f - row) * (SLOT + ROW_GAP)});
    Object* slot = box->gameObject();
    Picture(slot, "Icon", "sprites/icons/W_Kiem1", {SLOT * 0.7f, SLOT * 0.7f})->preserveAspect =
        true;
    platform::Button* use = ScreenKit::AddButton(slot, "Use", "USE", {SLOT * 0.7f, 80}, -SLOT / 2,
                                                 Color::FromHex(Palette::GREEN), nullptr);
    // Hidden until BagView::Show finds a usable weapon for the slot.
    use->gameObject()->SetActive(false);
    slot->AddComponent<BagView>();
}

}  // namespace

void BagPanel::Register() {
    const std::string name(TEMPLATE_NAME);
    // A second call leaves the first registration in place.
    if (!platform::Templates::Has(name)) platform::Templates::RegisterBuilder(name, &BuildTemplate);
}

Object* BagPanel::BuildTemplate() {
    Object* root = platform::Templates::Create(std::string(TEMPLATE_NAME));
    RectTransform::Of(root)->Stretch();
    ScreenKit::AddFullPanel(root, "Dim", Color::FromHex(Palette::INK, Palette::DIM_ALPHA));
    Object* panel =
        Picture(root, "Panel", "sprites/ui/panel", PANEL, {80, 80, 80, 80})->gameObject();
    platform::Image* ribbon =
        Picture(panel, "Ribbon", "sprites/ui/ribbon", {640, 160}, {170, 0, 170, 0});
    ribbon->rectTransform()->SetAnchoredPosition({0, PANEL.y / 2});
    ScreenKit::AddLabel(ribbon->gameObject(), "Title", "BAG", Palette::PANEL_TITLE_FONT * 0.7f, 10);
    // Top left: the coin and key counters stand over the screen's right side.
    ScreenKit::AddPictureButton(panel, "Close", "sprites/ui/close", "", {130, 130}, {0, 1},
                                {20, -20}, nullptr);
    Object* slots = panel->CreateChild("Slots");
    RectTransform::Of(slots)->SetSizeDelta(PANEL);
    RectTransform::Of(slots)->SetAnchoredPosition({0, -40});

    auto* frame = root->AddComponent<BagPanel>();
    for (int i = 0; i < SLOTS; ++i) {
        BuildSlot(slots, i);
        // This path must match the object names given above and in BuildSlot, or the view is not
        // found and Views skips it.
        frame->lstBagView.emplace_back(fmt::format("Panel/Slots/Slot{}", i));
    }
    root->SetActive(false);
    return root;
}

void BagPanel::Awake() {
    // The views need this link before a use button is pressed; without it the press does nothing.
    for (BagView* view : Views())
        view->bagPanel = this;
    platform::Ref<BagPanel> self(this);
    if (platform::Button* button = btn_Close.Get(this))
        button->onClick.AddListener([self] {
            if (self) self->Hide(nullptr, false);
        });
}

std::vector<BagView*> BagPanel::Views() const {
    std::vector<BagView*> views;
    // A skipped view moves the later ones forward, so OnShow fills the remaining slots without
    // losing a weapon between them.
    for (const auto& ref : lstBagView)
        if (BagView* view = ref.Get(this)) views.push_back(view);
    return views;
}

HeroMain* BagPanel::Hero() {
    GamePlayManager* manager = SceneLookup::Find<GamePlayManager>();
    return manager ? manager->Hero() : nullptr;
}

CharID BagPanel::GetWeaponByIndex(int index) const {
    HeroMain* hero = Hero();
    // OnShow counts on NONE for indexes below 0 to blank the spare slots.
    if (!hero || index < 0 || index >= static_cast<int>(hero->LstWeaponBag.size()))
        return CharID::NONE;
    return hero->LstWeaponBag[index];
}

void BagPanel::OnShow(std::function<void()> onCompleted, bool /*instant*/) {
    HeroMain* hero = Hero();
    int count = hero ? static_cast<int>(hero->LstWeaponBag.size()) : 0;
    CharID inHand = hero ? hero->Weapon : CharID::NONE;
    int i = 0;
    // The bag is stored oldest first, so it is read from the end. With 4 weapons the six slots ask
    // for 3, 2, 1, 0, -1, -2, and the last two come out empty.
    for (BagView* view : Views())
        view->Show(GetWeaponByIndex(count - 1 - i++), inHand);
    // At their in-level places the counters would stand on the bag's top corner.
    CollectionController::TurnOnCounters(true);
    FrameBase::OnShow(std::move(onCompleted), true);
}

void BagPanel::Hide(std::function<void()> onCompleted, bool instant) {
    CollectionController::TurnOnCounters(false);
    FrameBase::Hide(std::move(onCompleted), instant);
}

void BagPanel::UseWeapon(CharID iDWeapon) {
    HeroMain* hero = Hero();
    // Hands over the kind's template itself; no copy is created here. Without a hero or a weapon
    // template nothing is given, yet the bag still closes.
    if (auto* weapon = dynamic_cast<Weapon*>(PieceFactory::TemplateOf(iDWeapon)); hero && weapon)
        hero->GetWeapon(weapon, 0);
    Hide(nullptr, false);
}
