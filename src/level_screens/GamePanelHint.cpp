/*
 * Answers the hint button by asking the scene's HintSource and pointing a hand at the result.
 * OnHint either shows the answer at once or first runs a rewarded video, after which OnAdResult
 * asks again. Show stores the target in floor or atReplay, which LateUpdate reads to place the
 * hand, so the target must be set before ShowHand is called. Separately, a lost level sets
 * freeHint, which spares the next move hint its video and swaps the tag on the button.
 */
#include "level_screens/GamePanelHint.h"

#include <fmt/format.h>

#include "foundation/events/EventDispatcher.h"
#include "foundation/singleton/SceneLookup.h"
#include "level/FloorBase.h"
#include "level/GamePlayManager.h"
#include "level/HeroMain.h"
#include "level/LevelServices.h"
#include "level_screens/HintSource.h"
#include "platform/core/Object.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprites.h"
#include "platform/screen/Image.h"
#include "platform/screen/RectTransform.h"
#include "platform/screen/Text.h"
#include "platform/system/Log.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "ui/kit/ButtonWiring.h"
#include "ui/kit/Palette.h"
#include "ui/kit/ScreenKit.h"

using platform::RectTransform;
using Tarvo::Base::Events::EventDispatcher;
using Tarvo::Base::Events::EventKey;

namespace {

constexpr float HAND_SIZE = 190;  // canvas units
constexpr float BOB_HEIGHT = 28;  // how far the hand taps down and back, canvas units
constexpr float BOB_TIME = 0.45f;
// The fingertip in the hand picture (256 x 256, finger up): the hand's pivot.
constexpr platform::Vector2 FINGERTIP{100.f / 256, 1 - 14.f / 256};

}  // namespace

// Two nested objects, because two things move: LateUpdate positions the outer one, and the bob
// tween moves only the inner picture. On a single object they would overwrite each other.
void GamePanelHint::AddHand(platform::Object* root) {
    RectTransform* rt = RectTransform::Of(root->CreateChild("HintHand"));
    rt->SetSizeDelta({HAND_SIZE, HAND_SIZE});
    // The fingertip is 14 pixels below the picture's top, and pivots count from the bottom, hence
    // 1 - 14 / 256, about 0.95. With this pivot, positioning the hand puts the fingertip on the
    // target.
    rt->SetPivot(FINGERTIP);
    RectTransform* picture = RectTransform::Of(rt->gameObject()->CreateChild("Picture"));
    picture->Stretch();
    auto* image = picture->gameObject()->AddComponent<platform::Image>();
    image->sprite = platform::Sprites::Load("sprites/ui/tutorial_hand");
    image->preserveAspect = true;
    image->raycastTarget = false;
    rt->gameObject()->SetActive(false);
}

void GamePanelHint::AddPriceTags(platform::Object* button) {
    ScreenKit::AddAdBadge(button);
    platform::Text* free = ScreenKit::AddLabel(button, "FreeTag", "FREE", Palette::BODY_FONT,
                                               -Palette::HUD_BUTTON / 2);
    free->color = platform::Color::FromHex(Palette::GREEN);
    free->gameObject()->SetActive(false);
}

void GamePanelHint::Awake() {
    ScreenKit::OnClick(this, btnHint, &GamePanelHint::OnHint);
    // Heard while hidden too: the defeat screen may cover the HUD when the level is lost.
    EventDispatcher::AddListener<EventKey::EventResultGame>(this, &GamePanelHint::OnResult);
}

void GamePanelHint::OnDestroy() {
    EventDispatcher::RemoveListener<EventKey::EventResultGame>(this, &GamePanelHint::OnResult);
}

void GamePanelHint::OnEnable() {
    EventDispatcher::AddListener<EventKey::LoadLevel>(this, &GamePanelHint::OnLoadLevel);
    ShowPrice();
}

void GamePanelHint::OnDisable() {
    EventDispatcher::RemoveListener<EventKey::LoadLevel>(this, &GamePanelHint::OnLoadLevel);
    // Clears the target too, so the HUD does not come back with an old hint showing.
    HideHand();
}

void GamePanelHint::OnLoadLevel(const EventKey::LoadLevel& e) {
    HideHand();
    // The free hint belongs to the lost level: another level starts at the video's price.
    if (e.level != lostLevel) {
        // After a loss of level 6, loading 6 again keeps the free hint; loading 7 forgets it.
        lostLevel = -1;
        freeHint = false;
    }
    ShowPrice();
}

void GamePanelHint::OnResult(const EventKey::EventResultGame& e) {
    if (e.Result) return;
    GamePlayManager* manager = SceneLookup::Find<GamePlayManager>();
    lostLevel = manager ? manager->LevelLoaded() : GamePlayManager::levelPending;
    freeHint = true;
    ShowPrice();
}

// With freeHint the FREE tag shows and the video badge hides, otherwise the reverse. Call it after
// a change of freeHint, or the button shows the wrong price.
void GamePanelHint::ShowPrice() {
    platform::Button* button = btnHint.Get(this);
    if (!button) return;
    if (platform::Transform* badge = button->transform().Find("AdBadge"))
        badge->gameObject()->SetActive(!freeHint);
    if (platform::Transform* tag = button->transform().Find("FreeTag"))
        tag->gameObject()->SetActive(freeHint);
}

bool GamePanelHint::HandShown() const {
    RectTransform* h = hand.Get(this);
    return h && h->gameObject()->activeSelf();
}

namespace {

LevelHintAnswer AskHint() {
    HintSource* source = SceneLookup::Find<HintSource>();
    if (source) return source->Ask();
    // The verdict keeps its default here; only the reason is filled in, which Show logs when it
    // has no hint to give.
    LevelHintAnswer answer;
    answer.why = "the scene has no hint source";
    return answer;
}

}  // namespace

void GamePanelHint::OnHint() {
    if (waitingForAd) return;
    LevelHintAnswer answer = AskHint();
    // Only a move costs anything; a player told the level is lost is not asked to pay for it.
    if (answer.verdict != LevelHintAnswer::Verdict::Move || freeHint) {
        // Only a shown move uses up the free hint. When no way to win is left, or the source has
        // no answer ready, freeHint stays true for a later press.
        if (Show(answer) && answer.verdict == LevelHintAnswer::Verdict::Move) {
            freeHint = false;
            ShowPrice();
        }
        return;
    }
    // Set before the call, so that a callback run at once would still leave it false. Until
    // OnAdResult clears it, further presses are ignored.
    waitingForAd = true;
    // The HUD may be destroyed while the video plays; the callback then finds self empty and does
    // nothing.
    platform::Ref<GamePanelHint> self(this);
    LevelServices::ShowRewarded(
        [self](bool paid) {
            if (self) self->OnAdResult(paid);
        },
        GameEvent::Create("rewarded_video").Add("placement", "ButtonHint"), "ButtonHint");
}

void GamePanelHint::OnAdResult(bool paid) {
    waitingForAd = false;
    if (!paid) {
        LevelServices::Notify(AD_FAILED);
        return;
    }
    // Asked again: the floor of the first answer may be gone after the video.
    Show(AskHint());
}

// Turns the verdict into a target for the hand. NotReady only brings a notice, leaves the hand and
// its target as they were, and returns before the event is logged.
bool GamePanelHint::Show(const LevelHintAnswer& answer) {
    GamePlayManager* manager = SceneLookup::Find<GamePlayManager>();
    int level = manager ? manager->LevelLoaded() : GamePlayManager::levelPending;
    switch (answer.verdict) {
        case LevelHintAnswer::Verdict::Move:
            floor = answer.floor;
            atReplay = false;
            ShowHand();
            break;
        case LevelHintAnswer::Verdict::NoWayToWin:
            floor = nullptr;
            atReplay = true;
            LevelServices::Notify(NO_WAY_TO_WIN);
            ShowHand();
            break;
        case LevelHintAnswer::Verdict::NotReady: {
            HeroMain* hero = manager ? manager->Hero() : nullptr;
            bool busy = hero && hero->STTHero() != HeroMain::Status::IDLE;
            LevelServices::Notify(busy ? HERO_BUSY : NO_HINT);
            if (!busy) platform::Log::Warning("[Hint] no hint: " + answer.why);
            return false;
        }
    }
    LevelServices::LogEvent(GameEvent::Create("hint_used")
                                .Add("level", fmt::format("{}", level + 1))
                                .Add("position", atReplay ? std::string("none") : answer.where));
    return true;
}

void GamePanelHint::ShowHand() {
    RectTransform* h = hand.Get(this);
    if (!h) return;
    // LateUpdate returns at once for an inactive hand, so activation has to come first.
    h->gameObject()->SetActive(true);
    LateUpdate();  // placed before it is first drawn
    bob.Kill();
    if (platform::Transform* picture = h->transform().Find("Picture")) {
        // The bob moves to an absolute height. Restarted where a killed one stopped, say at -20,
        // it would tap only between -20 and -28; from 0 it gets the full stroke.
        picture->localPosition = {};
        // Goes down and back without end, 0.9 seconds for a full tap, until bob is killed.
        bob = platform::Tweens::LocalMoveY(*picture, -BOB_HEIGHT, BOB_TIME)
                  .SetEase(platform::Ease::InOutSine)
                  .SetLoops(-1, platform::LoopType::Yoyo)
                  .SetRealTime();
    }
}

void GamePanelHint::HideHand() {
    bob.Kill();
    floor = nullptr;
    atReplay = false;
    if (RectTransform* h = hand.Get(this)) h->gameObject()->SetActive(false);
}

// The hand follows what it points at (the camera may move), and goes once the hero moves.
void GamePanelHint::LateUpdate() {
    RectTransform* h = hand.Get(this);
    if (!h || !h->gameObject()->activeSelf()) return;
    // Pointing at replay needs no hero, floor or camera, so this branch comes before those checks.
    // The hand stays there even while the hero moves, until HideHand or a new move hint.
    if (atReplay) {
        if (platform::Button* replay = btnReplay.Get(this)) {
            platform::Vector2 at = RectTransform::Of(replay->gameObject())->ScreenPosition();
            h->transform().SetPosition({at.x, at.y, 0});
        }
        return;
    }
    GamePlayManager* manager = SceneLookup::Find(managerCache);
    HeroMain* hero = manager ? manager->Hero() : nullptr;
    FloorBase* target = floor.Get();
    platform::Camera* camera = platform::Camera::main();
    // The floor is read anew each frame: one destroyed in the meantime, like a hero who is no
    // longer idle, takes the hand away.
    if (!target || !camera || !hero || hero->STTHero() != HeroMain::Status::IDLE) {
        HideHand();
        return;
    }
    platform::Vector2 drop = target->ProbeCenter();
    // The floor lies in world space and needs the camera, unlike the replay button, which gives
    // its screen position directly.
    platform::Vector3 at = camera->WorldToScreen({drop.x, drop.y, 0});
    h->transform().SetPosition({at.x, at.y, 0});
}
