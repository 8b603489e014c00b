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
#include "platform/system/Log.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "ui/kit/ButtonWiring.h"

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

void GamePanelHint::AddHand(platform::Object* root) {
    RectTransform* rt = RectTransform::Of(root->CreateChild("HintHand"));
    rt->SetSizeDelta({HAND_SIZE, HAND_SIZE});
    rt->SetPivot(FINGERTIP);
    RectTransform* picture = RectTransform::Of(rt->gameObject()->CreateChild("Picture"));
    picture->Stretch();
    auto* image = picture->gameObject()->AddComponent<platform::Image>();
    image->sprite = platform::Sprites::Load("sprites/ui/tutorial_hand");
    image->preserveAspect = true;
    image->raycastTarget = false;
    rt->gameObject()->SetActive(false);
}

void GamePanelHint::Awake() {
    ScreenKit::OnClick(this, btnHint, &GamePanelHint::OnHint);
}

void GamePanelHint::OnEnable() {
    EventDispatcher::AddListener<EventKey::LoadLevel>(this, &GamePanelHint::OnLoadLevel);
}

void GamePanelHint::OnDisable() {
    EventDispatcher::RemoveListener<EventKey::LoadLevel>(this, &GamePanelHint::OnLoadLevel);
    HideHand();
}

void GamePanelHint::OnLoadLevel(const EventKey::LoadLevel& /*e*/) {
    HideHand();
}

bool GamePanelHint::HandShown() const {
    RectTransform* h = hand.Get(this);
    return h && h->gameObject()->activeSelf();
}

void GamePanelHint::OnHint() {
    HintSource* source = SceneLookup::Find<HintSource>();
    GamePlayManager* manager = SceneLookup::Find<GamePlayManager>();
    LevelHintAnswer answer;
    if (source)
        answer = source->Ask();
    else
        answer.why = "the scene has no hint source";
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
            return;
        }
    }
    LevelServices::LogEvent(GameEvent::Create("hint_used")
                                .Add("level", fmt::format("{}", level + 1))
                                .Add("position", atReplay ? std::string("none") : answer.where));
}

void GamePanelHint::ShowHand() {
    RectTransform* h = hand.Get(this);
    if (!h) return;
    h->gameObject()->SetActive(true);
    LateUpdate();  // placed before it is first drawn
    bob.Kill();
    if (platform::Transform* picture = h->transform().Find("Picture")) {
        picture->localPosition = {};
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
    if (atReplay) {
        if (platform::Button* replay = btnReplay.Get(this)) {
            platform::Vector2 at = RectTransform::Of(replay->gameObject())->ScreenPosition();
            h->transform().SetPosition({at.x, at.y, 0});
        }
        return;
    }
    GamePlayManager* manager = SceneLookup::Find<GamePlayManager>();
    HeroMain* hero = manager ? manager->Hero() : nullptr;
    FloorBase* target = floor.Get();
    platform::Camera* camera = platform::Camera::main();
    if (!target || !camera || !hero || hero->STTHero() != HeroMain::Status::IDLE) {
        HideHand();
        return;
    }
    platform::Vector2 drop = target->ProbeCenter();
    platform::Vector3 at = camera->WorldToScreen({drop.x, drop.y, 0});
    h->transform().SetPosition({at.x, at.y, 0});
}
