/*
 * Builds the objects that draw the local network's ads and keeps them in step with the ad being
 * played. OpenFullScreen and ShowBanner both go through Build, which makes the full-screen panel
 * and the banner together, both switched off; later calls only switch them and change their
 * contents. Refresh turns each HouseAdScreen into a state and whole seconds, and rewrites the
 * countdown when either differs from what is shown. Presses change nothing here: they go to
 * HouseAdPlayer.
 */
#include "services/ads/HouseAdCanvasView.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/core/Engine.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprites.h"
#include "platform/screen/Button.h"
#include "platform/screen/Canvas.h"
#include "platform/screen/Image.h"
#include "platform/screen/RectTransform.h"
#include "platform/screen/Text.h"
#include "platform/sdk/HouseAdPlayer.h"

using namespace platform;

namespace {

const Color SHADE = Color::FromHex(0x1b1530);
const Color CARD = Color::FromHex(0x3a2f5b);
const Color GOLD = Color::FromHex(0xffd34d);
const Color CREAM = Color::FromHex(0xfff1d6);
const Color INK = Color::FromHex(0x2b2233);
const Color GREEN = Color::FromHex(0x5ccf6b);
const Color BANNER_FACE = Color::FromHex(0xff8a3d);

// What the countdown says; the labels change only when this or the second does.
enum class State { Waiting, RewardWaiting, RewardEarned, Closable };

RectTransform* Place(Object* object, Vector2 anchorMin, Vector2 anchorMax, Vector2 position,
                     Vector2 size) {
    RectTransform* rt = RectTransform::Of(object);
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

Object* Box(Object* parent, const char* name, Vector2 position, Vector2 size, Color color) {
    Object* o = parent->CreateChild(name);
    Place(o, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    o->AddComponent<Image>()->color = color;
    return o;
}

Text* Label(Object* parent, const char* name, Vector2 position, Vector2 size, float fontSize,
            Color color) {
    Object* o = parent->CreateChild(name);
    Place(o, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    Text* text = o->AddComponent<Text>();
    text->fontSize = fontSize;
    text->fontStyle = FontStyle::Bold;
    text->alignment = TextAlign::MiddleCenter;
    text->color = color;
    // Labels let presses through, so the "X" does not block the close button it covers.
    text->raycastTarget = false;
    return text;
}

const char* TitleOf(HouseAdKind kind) {
    switch (kind) {
        case HouseAdKind::Rewarded:
            return "Watch to earn your reward";
        case HouseAdKind::AppOpen:
            return "Welcome back to Towerkin!";
        case HouseAdKind::Interstitial:
            // Leaves the switch for the shared return below, which also serves a value outside the
            // enum.
            break;
    }
    return "Climb higher in Towerkin!";
}

}  // namespace

HouseAdCanvasView::~HouseAdCanvasView() {
    // The view may be destroyed after the engine, when there is no scene left to clean up, or
    // before Build ever ran, when root_ is empty.
    if (Engine::HasCurrent() && root_) Object::Destroy(root_.Get());
}

float HouseAdCanvasView::BannerHeightPixels() {
    // The canvas shows the whole 1080 x 1920 reference: one unit is the smaller of
    // width / 1080 and height / 1920 pixels.
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // At 540 x 960 both ratios are 0.5 and the strip is 75 pixels high; at 1920 x 1080 the smaller
    // ratio is 0.5625, giving about 84.
    return BANNER_HEIGHT_UNITS * std::min(w / 1080.f, h / 1920.f);
}

void HouseAdCanvasView::Build() {
    // Both entry points call this, so the second and later calls stop here.
    if (root_) return;
    Object* root = Engine::Current().PersistentScene().Create("HouseAdCanvas");
    Canvas* canvas = root->AddComponent<Canvas>();
    canvas->SetSortingLayer("Top");
    // Whole on every window shape: a wide window adds room at the sides.
    canvas->screenMatchMode = ScreenMatchMode::Expand;
    canvas->sortingOrder = SORTING_ORDER;
    root_ = root;
    BuildFullScreen(root);
    BuildBanner(root);
}

void HouseAdCanvasView::BuildFullScreen(Object* root) {
    Object* panel = root->CreateChild("HouseAd");
    RectTransform::Of(panel)->Stretch();
    panel->AddComponent<Image>()->color = SHADE;  // takes every press meant for the game
    fullScreen_ = panel;

    title_ = Label(panel, "Title", {0, 640}, {1000, 160}, 70, GOLD);
    Object* card = Box(panel, "Card", {0, 40}, {760, 760}, CARD);
    Object* picture = card->CreateChild("Picture");
    Place(picture, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {620, 620});
    Image* image = picture->AddComponent<Image>();
    image->sprite = Sprites::Load("sprites/icons/HERO");
    image->preserveAspect = true;
    // The listener captures nothing and looks the player up at the press, so it holds no pointer
    // that could go stale.
    picture->AddComponent<Button>()->onClick.AddListener(
        [] { HouseAdPlayer::Current().PressAd(); });
    // The tagline spans -370 to -290 and the picture starts at -310, so they overlap by 20 units;
    // presses there still reach the picture.
    Label(card, "Tagline", {0, -330}, {740, 80}, 48, CREAM)->SetText("Tap to play now");

    countdown_ = Label(panel, "Countdown", {0, -480}, {900, 110}, 60, CREAM);

    Object* progress = Box(panel, "Progress", {0, -600}, {760, 46}, INK);
    Object* fill = progress->CreateChild("Fill");
    RectTransform::Of(fill)->Stretch();
    Image* fillImage = fill->AddComponent<Image>();
    fillImage->color = GREEN;
    // A filled image draws only the fillAmount share of its width, which Refresh sets between 0
    // and 1.
    fillImage->type = ImageType::Filled;
    fillImage->fillMethod = FillMethod::Horizontal;
    fillImage->fillOrigin = 0;
    fillImage->raycastTarget = false;
    progress_ = progress;
    progressFill_ = fillImage;

    Object* close = panel->CreateChild("Close");
    // Anchored to the top right corner: a box of 130 centred 110 units in leaves a margin of 45 on
    // both sides.
    Place(close, {1, 1}, {1, 1}, {-110, -110}, {130, 130});
    close->AddComponent<Image>()->color = CREAM;
    close->AddComponent<Button>()->onClick.AddListener(
        [] { HouseAdPlayer::Current().PressClose(); });
    Label(close, "X", {0, 0}, {130, 130}, 80, INK)->SetText("X");
    close_ = close;

    // Starts hidden; OpenFullScreen sets the title before switching it on.
    panel->SetActive(false);
}

void HouseAdCanvasView::BuildBanner(Object* root) {
    Object* strip = root->CreateChild("Banner");
    // The anchors span the full width, so a width of 0 adds nothing to it. A centre 75 units up
    // with a height of 150 puts the strip's lower side on the screen edge.
    Place(strip, {0, 0}, {1, 0}, {0, BANNER_HEIGHT_UNITS / 2}, {0, BANNER_HEIGHT_UNITS});
    banner_ = strip;
    bannerBackground_ = strip->AddComponent<Image>();
    strip->AddComponent<Button>()->onClick.AddListener(
        [] { HouseAdPlayer::Current().PressBanner(); });

    Object* face = strip->CreateChild("Face");
    RectTransform* rt = RectTransform::Of(face);
    rt->Stretch();
    // Leaves a 12-unit rim where the background colour given to ShowBanner is seen.
    rt->SetOffsetMin({12, 12});
    rt->SetOffsetMax({-12, -12});
    Image* faceImage = face->AddComponent<Image>();
    faceImage->color = BANNER_FACE;
    // Face, icon and label all ignore presses, so the strip's own button gets them wherever the
    // banner is touched.
    faceImage->raycastTarget = false;
    Object* icon = face->CreateChild("Icon");
    Place(icon, {0, 0.5f}, {0, 0.5f}, {70, 0}, {110, 110});
    Image* iconImage = icon->AddComponent<Image>();
    iconImage->sprite = Sprites::Load("sprites/icons/CHEST");
    iconImage->preserveAspect = true;
    iconImage->raycastTarget = false;
    // On a canvas 1080 wide the face is 1056, so this label runs from 148 to 1008 and clears the
    // icon, which ends at 125.
    Text* label = Label(face, "Label", {50, 0}, {860, 110}, 50, INK);
    label->SetText("New towers every day!");

    strip->SetActive(false);
}

void HouseAdCanvasView::OpenFullScreen(const HouseAdScreen& screen) {
    Build();
    if (!fullScreen_) return;
    title_->SetText(TitleOf(screen.kind));
    progress_->SetActive(screen.kind == HouseAdKind::Rewarded);
    fullScreen_->SetActive(true);
    // Forced, so the countdown is written even if the last ad left the same second and state
    // behind.
    Refresh(screen, true);
}

void HouseAdCanvasView::UpdateFullScreen(const HouseAdScreen& screen) {
    // An update that comes while the panel is closed changes nothing.
    if (fullScreen_ && fullScreen_->activeSelf()) Refresh(screen, false);
}

void HouseAdCanvasView::Refresh(const HouseAdScreen& screen, bool force) {
    const bool rewarded = screen.kind == HouseAdKind::Rewarded;
    State state = rewarded ? (screen.rewardEarned ? State::RewardEarned : State::RewardWaiting)
                           : (screen.closable ? State::Closable : State::Waiting);
    // Whole seconds left, as a player reads a countdown (a hair over a second is still 1).
    const int seconds = static_cast<int>(std::ceil(screen.secondsLeft - 1e-3));
    if (rewarded) {
        const double watch = HouseAdPlayer::REWARDED_WATCH_SECONDS;
        // With half the watch time left the bar stands at 1 - 0.5 = 0.5; once the reward is earned
        // it is full whatever time remains.
        progressFill_->fillAmount =
            screen.rewardEarned ? 1.f : static_cast<float>(1 - screen.secondsLeft / watch);
    }
    // Bar and close button are set before the early return below, because they can change while
    // the countdown text stays the same.
    close_->SetActive(screen.closable);
    // Seconds are rounded up, so 4.9 down to 4.1 all read 5 and the text is set once for that
    // whole stretch.
    if (!force && seconds == shownSeconds_ && static_cast<int>(state) == shownState_) return;
    shownSeconds_ = seconds;
    shownState_ = static_cast<int>(state);
    switch (state) {
        case State::Waiting:
            countdown_->SetText(fmt::format("Close in {}", seconds));
            break;
        case State::RewardWaiting:
            countdown_->SetText(fmt::format("Reward in {}", seconds));
            break;
        case State::RewardEarned:
            countdown_->SetText("Reward earned!");
            break;
        case State::Closable:
            countdown_->SetText("Thanks for watching");
            break;
    }
}

void HouseAdCanvasView::CloseFullScreen() {
    if (fullScreen_) fullScreen_->SetActive(false);
    // No state has the value -1, so the next ad cannot match what this one showed.
    shownSeconds_ = shownState_ = -1;
}

void HouseAdCanvasView::ShowBanner(Color background) {
    Build();
    if (!banner_) return;
    bannerBackground_->color = background;
    banner_->SetActive(true);
}

void HouseAdCanvasView::HideBanner() {
    // Does not build: before the first show there is nothing to hide.
    if (banner_) banner_->SetActive(false);
}
