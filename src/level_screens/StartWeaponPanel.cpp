/*
 * Offers two weapons for a level, each paid by a rewarded video, and hands the chosen one to the
 * hero. OnShow resets the state and calls SetUp, which draws the pair, stores it in wp1 and wp2,
 * fills the buttons and starts two figures showing the weapons off in turns. OnOffer later reads
 * the same wp1 or wp2, so the hero gets what the button showed. The flags waitingForAd and taken
 * let a single choice through for each showing.
 */
#include "level_screens/StartWeaponPanel.h"

#include <fmt/format.h>

#include "foundation/singleton/SceneLookup.h"
#include "level/GamePlayManager.h"
#include "level/HeroMain.h"
#include "level/LevelServices.h"
#include "level/PieceFactory.h"
#include "level/Weapon.h"
#include "meta/collection/CollectionController.h"
#include "meta/home/HeroSpineUIBase.h"
#include "platform/core/Object.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprites.h"
#include "platform/screen/Image.h"
#include "platform/screen/RectTransform.h"
#include "platform/screen/Text.h"
#include "platform/system/Log.h"
#include "platform/time/Random.h"
#include "ui/kit/ButtonWiring.h"

using platform::RectTransform;

void StartWeaponPanel::Awake() {
    FrameBase::Awake();
    ScreenKit::OnClick(this, btnNo, &StartWeaponPanel::Btn_No);
    platform::Ref<StartWeaponPanel> self(this);
    // Both buttons share one handler; the number says which offer was pressed, 1 for wp1 and 2 for
    // wp2.
    ScreenKit::OnClick(this, btnWp1, [self] {
        if (self) self->OnOffer(1);
    });
    ScreenKit::OnClick(this, btnWp2, [self] {
        if (self) self->OnOffer(2);
    });
}

void StartWeaponPanel::OnShow(std::function<void()> onCompleted, bool instant) {
    FrameBase::OnShow(std::move(onCompleted), instant);
    waitingForAd = false;
    taken = false;
    // Must stay ahead of the routines started below and of SetUp, which starts the endless
    // TakeTurns: a showing must not inherit the loops of the one before.
    StopAllRoutines();
    // The counters stand where the panel is: they go to their home places while it shows.
    CollectionController::TurnOnCounters(true);
    StartRoutine(LiftCountersAfterSceneStart());
    StartRoutine(RevealNo());
    // Without two weapons there is nothing to choose, so the panel closes at once with no
    // animation.
    if (!SetUp()) Hide(nullptr, true);
}

platform::Routine StartWeaponPanel::LiftCountersAfterSceneStart() {
    // The offer opens with the level scene, whose first frame puts the counters in their
    // in-level places after this panel has lifted them.
    co_await platform::NextFrame{};
    CollectionController::TurnOnCounters(true);
}

platform::Routine StartWeaponPanel::RevealNo() {
    if (platform::Button* b = btnNo.Get(this)) b->gameObject()->SetActive(false);
    // Real time, so the button still appears when game time is slowed or stopped.
    co_await platform::WaitRealSeconds{NO_DELAY};
    if (platform::Button* b = btnNo.Get(this)) b->gameObject()->SetActive(true);
}

int StartWeaponPanel::BonusPower(int levelLoaded) {
    // The upper end is excluded, as the index draws in this class also rely on: level 10 gives a
    // power from 5 to 9.
    return platform::Random::Range(levelLoaded / 2, levelLoaded);
}

std::pair<int, int> StartWeaponPanel::DrawIndexes(int n) {
    // Splits the pool into two parts that do not overlap, so the two indexes differ. The first
    // part gets the odd one: with 5 weapons the first index is 0 to 2 and the second 3 or 4.
    int secondHalf = n / 2;
    return {platform::Random::Range(0, n - secondHalf), platform::Random::Range(n - secondHalf, n)};
}

bool StartWeaponPanel::SetUp() {
    int n = static_cast<int>(lstWeapon.size());
    auto [b, c] = DrawIndexes(n);
    // The indexes are used only when the pool holds at least two entries. The cast gives null for
    // a template that is not a Weapon, so that case ends in the same error branch as a short pool.
    auto* first = n >= 2 ? dynamic_cast<Weapon*>(PieceFactory::TemplateOf(lstWeapon[b])) : nullptr;
    auto* second = n >= 2 ? dynamic_cast<Weapon*>(PieceFactory::TemplateOf(lstWeapon[c])) : nullptr;
    if (!first || !second) {
        platform::Log::Error(
            fmt::format("[StartWeaponPanel] no two weapons to offer from a pool of {}", n));
        return false;
    }
    GamePlayManager* manager = SceneLookup::Find<GamePlayManager>();
    int level = manager ? manager->LevelLoaded() : GamePlayManager::levelPending;
    // Drawn once for both offers, so the two buttons show the same bonus and differ only in the
    // weapon.
    int power = BonusPower(level);
    GetInfor(wp1, first, power);
    GetInfor(wp2, second, power);
    FillButton(btnWp1, wp1);
    FillButton(btnWp2, wp2);
    SetUpAnim();
    return true;
}

void StartWeaponPanel::GetInfor(WeaponInfor& infor, Weapon* wp, int power) {
    infor.wp = wp;
    infor.power = power;
    infor.icon =
        wp && !wp->Icon().empty() ? platform::Sprites::Load(wp->Icon()) : platform::Sprite();
}

void StartWeaponPanel::FillButton(platform::ChildRef<platform::Button>& button,
                                  const WeaponInfor& infor) {
    platform::Button* b = button.Get(this);
    if (!b) return;
    platform::Transform& root = b->transform();
    // The parts of the button are found by name; one that is missing is skipped and the other is
    // still filled.
    if (platform::Transform* icon = root.Find("Face/Icon"))
        if (auto* image = icon->gameObject()->GetComponent<platform::Image>())
            image->sprite = infor.icon;
    if (platform::Transform* caption = root.Find("Caption"))
        if (auto* text = caption->gameObject()->GetComponent<platform::Text>())
            text->SetText(fmt::format("+{}", infor.power));
}

void StartWeaponPanel::SetUpAnim() {
    const std::pair<HeroSpineUIBase*, const WeaponInfor*> figures[] = {{spineW1.Get(this), &wp1},
                                                                       {spineW2.Get(this), &wp2}};
    for (auto [figure, offer] : figures) {
        if (!figure) continue;
        // The worn look goes on first and the offered weapon's skin is added to it; with no weapon
        // the figure stays as worn.
        figure->ShowWorn();
        if (Weapon* weapon = offer->wp.Get()) figure->AddSkin(weapon->NameWeapon());
    }
    StartRoutine(TakeTurns());
}

platform::Routine StartWeaponPanel::TakeTurns() {
    bool firstTurn = true;
    // Runs until StopAllRoutines ends it, in OnDisable or at the next OnShow. In the first turn
    // spineW1 attacks with wp1's moves while spineW2 idles; after TURN_TIME the roles swap.
    while (true) {
        HeroSpineUIBase* attacker = (firstTurn ? spineW1 : spineW2).Get(this);
        HeroSpineUIBase* waiting = (firstTurn ? spineW2 : spineW1).Get(this);
        Weapon* weapon = (firstTurn ? wp1 : wp2).wp.Get();
        // The attack plays once and the waiting figure's idle loops. An attacker whose weapon is
        // gone gets an idle animation instead.
        if (SpineUIBase* s = attacker ? attacker->Spine() : nullptr)
            s->SetAnim(0, weapon ? RandomAttack(weapon->LstNameATKCombo()) : RandomIdle(), false,
                       nullptr);
        if (SpineUIBase* s = waiting ? waiting->Spine() : nullptr)
            s->SetAnim(0, RandomIdle(), true, nullptr);
        firstTurn = !firstTurn;
        co_await platform::WaitRealSeconds{TURN_TIME};
    }
}

std::string StartWeaponPanel::RandomAttack(const std::vector<std::string>& lstNameAttack) {
    return attackCycle.Draw(lstNameAttack);
}

std::string StartWeaponPanel::RandomIdle() const {
    if (lstIdle.empty()) return "idle";
    return lstIdle[platform::Random::Range(0, static_cast<int>(lstIdle.size()))];
}

void StartWeaponPanel::Btn_No() {
    if (waitingForAd || taken) return;
    taken = true;
    Hide();
}

void StartWeaponPanel::Back() {
    platform::Button* no = btnNo.Get(this);
    // Going back counts as pressing No, so it does nothing during the first NO_DELAY seconds,
    // while that button is hidden.
    if (no && no->gameObject()->activeInHierarchy()) no->Press();
}

void StartWeaponPanel::OnOffer(int offer) {
    if (waitingForAd || taken) return;
    waitingForAd = true;
    platform::Ref<StartWeaponPanel> self(this);
    LevelServices::ShowRewarded(
        [self, offer](bool earned) {
            StartWeaponPanel* panel = self.Get();
            if (!panel) return;
            // Cleared before the answer is looked at, so both buttons and No work again after a
            // video that was not earned.
            panel->waitingForAd = false;
            if (!earned) {
                // The offer stays open as it was.
                LevelServices::Notify("Ads are not ready");
                return;
            }
            if (panel->taken) return;
            panel->taken = true;
            // Launched before Hide, because the flight starts from the panel's own place on the
            // screen.
            panel->FlyToHero(offer == 1 ? panel->wp1 : panel->wp2);
            panel->Hide();
        },
        GameEvent::Create("rewarded_video").Add("placement", "ButtonWeapon"), "ButtonWeapon");
}

void StartWeaponPanel::FlyToHero(const WeaponInfor& infor) {
    GamePlayManager* manager = SceneLookup::Find<GamePlayManager>();
    // The flight can outlast the panel, so the arrival callback holds its own references and a
    // copy of the power and uses nothing of the panel. It gives the weapon only if hero and weapon
    // both still exist.
    platform::Ref<HeroMain> hero(manager ? manager->Hero() : nullptr);
    platform::Ref<Weapon> weapon = infor.wp;
    int power = infor.power;
    auto arrive = [hero, weapon, power] {
        if (HeroMain* h = hero.Get(); h && weapon) h->GetWeapon(weapon.Get(), power);
    };
    // Without a way to fly the icon, the hero takes the weapon at once.
    CollectionController* flights = SceneLookup::Find<CollectionController>();
    platform::Camera* camera = platform::Camera::main();
    if (!flights || !camera || !hero) {
        arrive();
        return;
    }
    platform::Vector2 from = RectTransform::Of(gameObject())->ScreenPosition();
    // The hero stands in the world and the panel on the screen, so his position is converted to
    // give both ends of the flight in screen coordinates. It is read once, at the start.
    platform::Vector3 to = camera->WorldToScreen(hero->transform().GetPosition());
    flights->StartCollection(infor.icon, {from.x, from.y, 0}, {to.x, to.y, 0}, arrive, FLIGHT_SIZE);
}

void StartWeaponPanel::Hide(std::function<void()> onCompleted, bool instant) {
    // Undoes the lift made in OnShow; No, a taken offer and a failed SetUp all close through here.
    CollectionController::TurnOnCounters(false);
    FrameBase::Hide(std::move(onCompleted), instant);
}

void StartWeaponPanel::OnDisable() {
    StopAllRoutines();
    FrameBase::OnDisable();
}
