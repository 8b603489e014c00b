/*
 * Builds the play HUD in code as an inactive template and runs the panels made from it.
 * BuildTemplate creates named children from back to front, and the ChildRef members find them by
 * those names, so a rename must be made in both places. Awake wires the panel's own buttons. While
 * the panel is enabled, level events drive it: a load fills in the title and goal, a hurt shows
 * the red border and starts the timer kept in tween, and a review event hides both warnings.
 */
#include "level_screens/GamePanel.h"

#include <fmt/format.h>

#include "foundation/events/EventDispatcher.h"
#include "foundation/singleton/SceneLookup.h"
#include "level/CharWin.h"
#include "level/GamePlayManager.h"
#include "level/LevelServices.h"
#include "level/PieceFactory.h"
#include "level_screens/BagPanel.h"
#include "level_screens/GamePanelHint.h"
#include "level_screens/GamePanelWeapon.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/render/Sprites.h"
#include "platform/screen/Image.h"
#include "platform/screen/RectTransform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "services/startup/GameScene.h"
#include "services/startup/SceneLoader.h"
#include "ui/kit/ButtonWiring.h"
#include "ui/kit/Palette.h"
#include "ui/kit/ScreenKit.h"
#include "ui/transitions/reduced/UIScale.h"
#include "ui/widgets/FixUIBanner.h"

using platform::Color;
using platform::Object;
using platform::RectTransform;
using platform::Vector2;
using Tarvo::Base::Events::EventDispatcher;
using Tarvo::Base::Events::EventKey;

platform::Ref<GamePanel> GamePanel::ins;

namespace {

// Anchors are fractions of the parent, (0, 0) at the bottom left and (1, 1) at the top right, so
// offsets from the top or right edge are negative.
constexpr Vector2 TOP_LEFT{0, 1}, TOP{0.5f, 1}, TOP_RIGHT{1, 1};
constexpr Vector2 BOTTOM_LEFT{0, 0}, BOTTOM_RIGHT{1, 0};
constexpr Vector2 ROUND{Palette::HUD_BUTTON, Palette::HUD_BUTTON};
// From the top: the title's line, then the goal under it; skip under replay, the weapon block
// under home.
constexpr float ROW = Palette::HUD_MARGIN;
constexpr float GOAL_Y = ROW + 115;
constexpr float SKIP_Y = ROW + Palette::HUD_BUTTON + Palette::HUD_COLUMN_GAP;
// The hint under the weapon block.
constexpr float HINT_Y = SKIP_Y + Palette::HUD_BUTTON + Palette::HUD_COLUMN_GAP;
// The width between the corner buttons, where the title and the goal stand.
constexpr float MIDDLE_WIDTH = 1080 - 2 * (Palette::HUD_MARGIN + Palette::HUD_BUTTON / 2) - 20;

// Builds both sprite paths from short names: "blue" and "icon_home" give
// sprites/ui/button_round_blue and sprites/ui/icon_home. The action is attached later, in Awake.
platform::Button* RoundButton(Object* root, const char* name, const char* colour,
                              const char* symbol, Vector2 anchor, Vector2 position) {
    return ScreenKit::AddPictureButton(
        root, name, fmt::format("sprites/ui/button_round_{}", colour),
        fmt::format("sprites/ui/{}", symbol), ROUND, anchor, position, nullptr);
}

// The box is two text lines high, so a goal that wraps has room for its second line. The text
// stays empty until AffterLoadLevel writes it.
platform::Text* TopLabel(Object* root, const char* name, float fontSize, float fromTop) {
    platform::Text* label = ScreenKit::AddLabel(root, name, "", fontSize, 0);
    label->rectTransform()->SetSizeDelta({MIDDLE_WIDTH, fontSize * Palette::LINE_HEIGHT * 2});
    ScreenKit::Place(label->gameObject(), TOP, {0, -fromTop});
    return label;
}

// A full-screen overlay that lets touches through, hidden until a hurt shows it.
Object* Overlay(Object* root, const char* name, platform::Image*& image) {
    image = ScreenKit::AddFullPanel(root, name, Color::White());
    image->raycastTarget = false;
    image->gameObject()->SetActive(false);
    return image->gameObject();
}

}  // namespace

void GamePanel::Register() {
    const std::string name(TEMPLATE_NAME);
    if (!platform::Templates::Has(name)) platform::Templates::RegisterBuilder(name, &BuildTemplate);
}

Object* GamePanel::BuildTemplate() {
    Object* root = platform::Templates::Create(std::string(TEMPLATE_NAME));
    RectTransform::Of(root)->Stretch();
    // The HUD keeps clear of the banner, which would otherwise cover the bottom buttons.
    root->AddComponent<FixUIBanner>();

    // The warnings lie under the buttons, so the buttons stay readable through them.
    platform::Image* center = nullptr;
    Overlay(root, "WarningCenter", center);
    center->color = Color::FromHex(Palette::RED, Palette::WARNING_CENTER_ALPHA);
    platform::Image* border = nullptr;
    Overlay(root, "WarningBorder", border);
    border->sprite = platform::Sprites::Load("sprites/ui/warning_border", 100, {0.5f, 0.5f},
                                             {140, 140, 140, 140});
    // Sliced drawing keeps the frame's corners at their own size while the rest stretches to the
    // screen.
    border->type = platform::ImageType::Sliced;

    const float m = Palette::HUD_MARGIN;
    RoundButton(root, "Home", "blue", "icon_home", TOP_LEFT, {m, -ROW});
    RoundButton(root, "Replay", "green", "icon_replay", TOP_RIGHT, {-m, -ROW});
    ScreenKit::AddAdBadge(
        RoundButton(root, "Skip", "yellow", "icon_skip", TOP_RIGHT, {-m, -SKIP_Y})->gameObject());
    RoundButton(root, "Bag", "purple", "icon_bag", BOTTOM_LEFT, {m, m});
    RoundButton(root, "Tower", "blue", "icon_castle", BOTTOM_RIGHT, {-m, m});
    TopLabel(root, "Title", Palette::LEVEL_TITLE_FONT, ROW);
    platform::Text* goal = TopLabel(root, "Description", Palette::BODY_FONT, GOAL_Y);
    goal->color = Color::FromHex(Palette::GOLD_LIGHT);
    goal->wrap = true;

    // Under Home, facing skip: in the sky, clear of the hero's tower on every window shape.
    Object* weapon = GamePanelWeapon::BuildBlock(root);
    ScreenKit::Place(weapon, TOP_LEFT, {m, -SKIP_Y});
    GamePanelHint::AddPriceTags(
        RoundButton(root, "Hint", "yellow", "icon_hint", TOP_LEFT, {m, -HINT_Y})->gameObject());
    // Last, so the hand points over everything else of the HUD.
    GamePanelHint::AddHand(root);
    // Sits on the root because its child paths, Hint, Replay and HintHand, are looked up from its
    // own object.
    root->AddComponent<GamePanelHint>();

    auto* frame = root->AddComponent<GamePanel>();
    // Shown: the title swells in.
    auto* showAnimation = root->AddComponent<UIAnimation>();
    // OutBack runs a little past the end value before settling, so the title grows from 0.4 to
    // slightly over full size and is back at 1 after 0.35 seconds. The target is the same child
    // that txt_Level writes to.
    auto* swell = root->AddComponent<UIScale>();
    swell->target = {"Title"};
    swell->duration = 0.35f;
    swell->ease = platform::Ease::OutBack;
    swell->from = {0.4f, 0.4f, 1};
    swell->to = platform::Vector3::One();
    showAnimation->Add(swell);
    frame->showAnimation = Vesko::Engine::UI::ComponentRef<UIAnimation>::To(frame, showAnimation);
    root->SetActive(false);
    return root;
}

// Handlers that need the level manager look it up when pressed instead of holding it, so a press
// does nothing when the scene has none.
void GamePanel::Awake() {
    ins = this;
    ScreenKit::OnClick(this, btn_Home, &GamePanel::GoHome);
    ScreenKit::OnClick(this, btn_Replay, [] {
        if (GamePlayManager* manager = SceneLookup::Find<GamePlayManager>()) manager->Replay();
    });
    ScreenKit::OnClick(this, btn_Skip, &GamePanel::RequestSkip);
    ScreenKit::OnClick(this, btn_Tower, [] { LevelServices::Notify("Coming soon!"); });
    ScreenKit::OnClick(this, btn_Bag, [] { LevelServices::PushFrame<BagPanel>(); });
}

// Each listener added here needs its match in OnDisable. A load that happens while the panel is
// off is not heard.
void GamePanel::OnEnable() {
    EventDispatcher::AddListener<EventKey::LoadLevel>(this, &GamePanel::OnLoadLevel);
    EventDispatcher::AddListener<EventKey::EventReviewLevel>(this, &GamePanel::OnReviewLevel);
    EventDispatcher::AddListener<EventKey::EventGetDame>(this, &GamePanel::OnGetDame);
}

void GamePanel::OnDisable() {
    EventDispatcher::RemoveListener<EventKey::LoadLevel>(this, &GamePanel::OnLoadLevel);
    EventDispatcher::RemoveListener<EventKey::EventReviewLevel>(this, &GamePanel::OnReviewLevel);
    EventDispatcher::RemoveListener<EventKey::EventGetDame>(this, &GamePanel::OnGetDame);
    tween.Kill();
}

void GamePanel::OnShow(std::function<void()> onCompleted, bool /*instant*/) {
    // The caller's instant flag is dropped and false passed on, so the frame is told to show with
    // its animation whatever was asked.
    FrameBase::OnShow(std::move(onCompleted), false);
    LevelServices::ShowBanner(true);
}

// Two kinds have fixed sentences; for the rest the goal piece's template supplies the words
// through DesWin. For a kind without a template, or whose template is not a CharWin, the cast
// gives null and the line is empty.
std::string GamePanel::GoalText(CharID charCodition) {
    if (charCodition == CharID::E_NORMAL) return DEFAUL_QUEST_DESCRIPTION;
    if (charCodition == CharID::ChestBonus) return BONUS_QUEST_DESCRIPTION;
    auto* goal = dynamic_cast<CharWin*>(PieceFactory::TemplateOf(charCodition));
    return goal ? goal->DesWin() : std::string();
}

// A missing label is skipped and the other is still written. The index counts from 0: level 0 is
// titled LEVEL 1.
void GamePanel::AffterLoadLevel(int level, CharID charCodition) {
    if (platform::Text* goal = txt_Description.Get(this)) goal->SetText(GoalText(charCodition));
    if (platform::Text* title = txt_Level.Get(this))
        title->SetText(fmt::format("LEVEL {0}", level + 1));
}

void GamePanel::GoHome() {
    // The home scene loads at once; the advertisement, if any, shows over the fade.
    LevelServices::ShowInterstitial("Back_Home", nullptr);
    if (SceneLoader* loader = SceneLoader::Instance())
        loader->LoadSceneAsyn(GameScene::ByIndex::Home);
}

// The level is skipped only once the video reports paid; otherwise nothing changes. The callback
// captures nothing and looks the manager up when it runs, so it does not depend on this panel
// still existing.
void GamePanel::RequestSkip() {
    LevelServices::ShowRewarded(
        [](bool paid) {
            if (!paid) return;
            if (GamePlayManager* manager = SceneLookup::Find<GamePlayManager>())
                manager->SkipLevel();
        },
        GameEvent::Create("rewarded_video").Add("placement", "skiplevel"), "Game");
}

void GamePanel::OnLoadLevel(const EventKey::LoadLevel& e) {
    AffterLoadLevel(e.level, e.charCodition);
}

// A timer still running is left alone: when it fires it hides a border that is already hidden, and
// a new hurt kills it first.
void GamePanel::OnReviewLevel(const EventKey::EventReviewLevel& /*e*/) {
    SetWarning(warning_Center, false);
    SetWarning(warning_Border, false);
}

// Each hurt restarts the full second. With hurts at 0 and 0.6 seconds the border goes at 1.6; the
// Kill keeps the first timer from hiding it at 1.0.
void GamePanel::OnGetDame(const EventKey::EventGetDame& /*e*/) {
    tween.Kill();
    SetWarning(warning_Border, true);
    platform::Ref<GamePanel> self(this);
    tween = platform::Tweens::DelayedCall(
        WARNING_SECONDS,
        [self] {
            if (self) self->SetWarning(self->warning_Border, false);
        },
        true);
}

void GamePanel::SetWarning(platform::ChildRef<platform::Transform>& part, bool shown) {
    if (platform::Transform* t = part.Get(this)) t->gameObject()->SetActive(shown);
}
