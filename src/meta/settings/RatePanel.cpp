/*
 * Builds the star-rating prompt and runs it. BuildTemplate lays out the stars and buttons under
 * names that the panel's references look up, Start ties their presses to the panel, and OnShow
 * clears the previous pick at each opening. A press travels from the star's callback to OnSelect,
 * which keeps the index in rate, and OnRate reads that index to choose between the store page and
 * a thank-you. While the prompt is up, LiftCounters also runs every frame.
 */
#include "meta/settings/RatePanel.h"

#include <string>

#include "data/DataManager.h"
#include "level_screens/ResultPanelLook.h"
#include "meta/collection/CollectionController.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/render/Sprites.h"
#include "platform/screen/Image.h"
#include "platform/screen/RectTransform.h"
#include "platform/screen/Text.h"
#include "platform/system/Device.h"
#include "ui/kit/ButtonWiring.h"
#include "ui/kit/Palette.h"
#include "ui/kit/ScreenKit.h"
#include "ui/widgets/TextNotify.h"

namespace {
constexpr float STAR_SIZE = 150;
constexpr float STAR_GAP = 20;
constexpr float STAR_Y = 60;
// An unlit star: the star's shape, darkened.
constexpr unsigned STAR_OUT = 0x8a819c;

// The send button, usable or not; greyed while not, so the player sees he must pick first.
void SetSendable(platform::Button* send, bool sendable) {
    // Callers pass the looked-up button straight in, so a missing one is accepted here.
    if (!send) return;
    send->interactable = sendable;
    if (platform::Transform* face = send->transform().Find("Face"))
        face->gameObject()->GetComponent<platform::Image>()->color =
            platform::Color::FromHex(sendable ? Palette::GREEN : Palette::STONE_DARK);
}
}  // namespace

void RatePanel::Start() {
    // The callbacks outlive this call, so they hold a Ref and test it before use instead of
    // keeping a bare this.
    platform::Ref<RatePanel> self(this);
    for (auto& starRef : lstRateStar)
        if (RateStar* star = starRef.Get(this))
            star->callBack = [self](int index) {
                if (self) self->OnSelect(index);
            };
    ScreenKit::OnClick(this, btn_Rate, &RatePanel::OnRate);
    ScreenKit::OnClick(this, btn_Close, [self] {
        if (self) self->Hide();
    });
}

void RatePanel::OnShow(std::function<void()> onCompleted, bool instant) {
    FrameBase::OnShow(std::move(onCompleted), instant);
    // Each opening starts with nothing picked: rate is below every star index, the send button is
    // greyed and all stars are out.
    rate = -1;
    SetSendable(btn_Rate.Get(this), false);
    for (auto& starRef : lstRateStar)
        if (RateStar* star = starRef.Get(this)) star->Active(false);
    LiftCounters();
}

// Also every frame while it shows: at a level's start the level puts the counters in their
// place in its first frame, after the prompt has opened.
void RatePanel::LateUpdate() {
    LiftCounters();
}

// The flag is set only when this panel made the call itself. If CountersAtHome already holds,
// another screen may own the lift, and Hide must not undo it.
void RatePanel::LiftCounters() {
    if (CollectionController::CountersAtHome()) return;
    CollectionController::TurnOnCounters(true);
    countersLifted = true;
}

void RatePanel::Hide(std::function<void()> onCompleted, bool instant) {
    if (countersLifted) CollectionController::TurnOnCounters(false);
    countersLifted = false;
    FrameBase::Hide(std::move(onCompleted), instant);
}

// All stars go out before the chosen ones light, because Active ignores a star already in the
// asked state; this way the whole lit row pops again. After index 4, picking index 1 leaves stars
// 0 and 1 lit.
void RatePanel::OnSelect(int index) {
    rate = index;
    SetSendable(btn_Rate.Get(this), true);
    for (auto& starRef : lstRateStar)
        if (RateStar* star = starRef.Get(this)) star->Active(false);
    for (auto& starRef : lstRateStar)
        if (RateStar* star = starRef.Get(this); star && star->Index() <= index) star->Active(true);
}

void RatePanel::OnRate() {
    if (rate < 0) return;  // nothing picked: the button is not usable then
    // Set before the branch so both outcomes record it; closing with the X does not pass here and
    // leaves the flag alone.
    if (DataManager* data = DataManager::Instance()) data->PlayerData().RateApp = true;
    // Indexes start at 0, so the first three stars (0 to 2) get the notice and the fourth and
    // fifth (3 and 4) open the store.
    if (rate < STORE_RATE) {
        if (TextNotify* notice = TextNotify::Instance()) notice->Show(THANKS);
    } else {
        platform::Device::OpenURL(std::string(STORE_PAGE) +
                                  std::string(platform::Device::ApplicationId()));
    }
    Hide();
}

void RatePanel::Register() {
    const std::string name(TEMPLATE_NAME);
    // The check lets Register be called more than once; SettingFrame::Register calls it too.
    if (!platform::Templates::Has(name)) platform::Templates::RegisterBuilder(name, &BuildTemplate);
}

platform::Object* RatePanel::BuildTemplate() {
    using namespace platform;
    Object* root = Templates::Create(std::string(TEMPLATE_NAME));
    auto* frame = root->AddComponent<RatePanel>();
    Object* panel = ResultPanelLook::AddPanel(root, "RATE US");
    Text* ask = ScreenKit::AddLabel(panel, "Ask", "Do you enjoy Towerkin?", Palette::LINE_FONT, 330,
                                    Color::FromHex(Palette::INK));
    ask->outlineWidth = 0;
    Text* tell = ScreenKit::AddLabel(panel, "Tell", "Tap a star to rate the game",
                                     Palette::BODY_FONT, 230, Color::FromHex(Palette::INK));
    tell->outlineWidth = 0;

    const Sprite star = Sprites::Load("sprites/ui/icon_star");
    // Centres the row on the panel: the step is 170, so star 0 sits at (0 - 2) * 170 = -340, star
    // 2 at 0 and star 4 at 340.
    const float step = STAR_SIZE + STAR_GAP;
    for (int i = 0; i < STAR_COUNT; ++i) {
        const std::string name = "Star" + std::to_string(i);
        Image* out = ResultPanelLook::Picture(panel, name.c_str(), star, {STAR_SIZE, STAR_SIZE},
                                              {(i - (STAR_COUNT - 1) / 2.0f) * step, STAR_Y});
        out->color = Color::FromHex(STAR_OUT);
        out->raycastTarget = true;  // the star takes the press
        Image* lit =
            ResultPanelLook::Picture(out->gameObject(), "Lit", star, {STAR_SIZE, STAR_SIZE});
        // Starts hidden, which is the state Active compares against: the first Active(true) finds
        // it off and plays the pop.
        lit->gameObject()->SetActive(false);
        ScreenKit::MakeButton(out->gameObject());
        auto* rateStar = out->gameObject()->AddComponent<RateStar>();
        rateStar->index = i;
        // The path must match the name given to the picture above, for example "Panel/Star0" for
        // the first star.
        frame->lstRateStar.push_back(platform::ChildRef<RateStar>{"Panel/" + name});
    }

    Button* send = ScreenKit::AddButton(panel, "Rate", "Rate", {520, 170}, -300,
                                        Color::FromHex(Palette::GREEN), nullptr);
    SetSendable(send, false);
    Button* close = ScreenKit::AddButton(panel, "Close", "X", {120, 120}, 450,
                                         Color::FromHex(Palette::RED), nullptr);
    // AddButton is given only a height, so the sideways place in the corner is set afterwards.
    RectTransform::Of(close->gameObject())->SetAnchoredPosition({380, 450});
    ResultPanelLook::AddPopIn(frame, root);
    root->SetActive(false);
    return root;
}
