/*
 * Runs the victory screen from its opening to the payment that ends it. The swinging arrow reports
 * a field change through a callback, which moves the rim and rewrites the reward texts; the bonus
 * button then holds the arrow and pays what its field is worth, at once or after an earned video.
 * Both buttons end in the same payment step, which credits the coins before it asks for the next
 * level. Two flags, cleared at each opening, shut out further presses while a video or a payment
 * is under way.
 */
#include "level_screens/VictoryPanel.h"

#include <fmt/format.h>

#include "data/LevelData.h"
#include "foundation/singleton/SceneLookup.h"
#include "level/GamePlayManager.h"
#include "level/LevelServices.h"
#include "level_screens/SpinArrow.h"
#include "meta/collection/CollectionController.h"
#include "meta/settings/SoundManager.h"
#include "platform/core/Object.h"
#include "platform/render/ParticleSystem.h"
#include "ui/kit/ButtonWiring.h"
#include "ui/widgets/ItemStackView.h"

void VictoryPanel::Awake() {
    FrameBase::Awake();
    // The amounts stored in the fields here are read back for the reward texts and for the
    // payment. A field that is not found is skipped.
    for (size_t i = 0; i < lstMultiplier.size(); ++i) {
        platform::Transform* field = transform().Find(fmt::format("Panel/Spin/Bar/Field{}", i));
        if (auto* view = field ? field->gameObject()->GetComponent<ItemStackView>() : nullptr)
            view->Show(ItemStack(ItemID::COIN, lstMultiplier[i]));
    }
    // The callback tests this Ref before use, so an arrow that outlives the panel calls nothing.
    platform::Ref<VictoryPanel> self(this);
    if (SpinArrow* a = arrow.Get(this))
        a->SetCallbackEnter([self] {
            if (self) self->OnFieldChange();
        });
    ScreenKit::OnClick(this, btn_Bonus, &VictoryPanel::OnBonus);
    ScreenKit::OnClick(this, btn_Nothanks, &VictoryPanel::OnNothanks);
}

bool VictoryPanel::HasPrincess(const LevelData& levelData) {
    for (const TowerData& tower : levelData.LstTowerData())
        for (const FloorData& floor : tower.lstFloorData)
            for (const CharData& piece : floor.lstCharData)
                if (piece.CharID() == CharID::PRINCESS) return true;
    return false;
}

void VictoryPanel::OnShow(std::function<void()> onCompleted, bool instant) {
    FrameBase::OnShow(std::move(onCompleted), instant);
    // The panel can open again, so what the last opening left is undone here: the flags, the
    // hidden bonus button, the shown rim.
    paid = false;
    waitingForAd = false;
    SoundManager::PlaySound(win, 1);
    // Levels count from 0: pending 0 and 1 pay without a video, 2 is the first to need one.
    bool paidByVideo = GamePlayManager::levelPending > LAST_FREE_LEVEL;
    if (platform::Object* badge = adsOn.Get(this)) badge->SetActive(paidByVideo);
    if (platform::Button* b = btn_Bonus.Get(this)) b->gameObject()->SetActive(true);
    if (platform::RectTransform* r = rim.Get(this)) r->gameObject()->SetActive(false);
    // The key counter goes up with the coin counter: at its in-level place, under the HUD's
    // right column, it would stand on the panel.
    CollectionController::TurnOnCounters(true);
    if (SpinArrow* a = arrow.Get(this)) a->Play();
    if (platform::Button* b = btn_Nothanks.Get(this)) b->gameObject()->SetActive(false);
    // Without a level manager there is no level to search, so the princess stays hidden.
    GamePlayManager* manager = SceneLookup::Find<GamePlayManager>();
    if (platform::Object* figure = girl.Get(this))
        figure->SetActive(manager && HasPrincess(manager->LevelData()));
    if (paidByVideo) {
        // Ends a reveal still waiting from before, so the decline button gets its full delay in
        // this opening.
        StopAllRoutines();
        reveal = StartRoutine(RevealNothanks());
    }
    PlayCelebration(true);
}

void VictoryPanel::PlayCelebration(bool play) {
    platform::Object* effect = particleEfx.Get(this);
    if (!effect) return;
    std::vector<platform::ParticleSystem*> systems;
    effect->GetComponentsInChildren(systems, true);
    for (platform::ParticleSystem* particles : systems) {
        particles->Stop(true);
        if (play) particles->Play();
    }
}

platform::Routine VictoryPanel::RevealNothanks() {
    co_await platform::WaitRealSeconds{NOTHANKS_DELAY};
    if (platform::Button* b = btn_Nothanks.Get(this)) b->gameObject()->SetActive(true);
}

// Runs when the arrow enters a field. A field holding 5 shows "+500", the same product the bonus
// pays.
void VictoryPanel::OnFieldChange() {
    SpinArrow* a = arrow.Get(this);
    ItemStackView* field = a ? a->ViewCol() : nullptr;
    if (!field) return;
    if (platform::RectTransform* r = rim.Get(this)) {
        // The rim and the fields are children of the same bar, so the field's position can be
        // copied as it is.
        if (auto* at = field->GetComponent<platform::RectTransform>())
            r->SetAnchoredPosition(at->anchoredPosition());
        r->gameObject()->SetActive(true);
    }
    std::string text = fmt::format("+{}", field->Model().Amount() * COINS_PER_STEP);
    if (platform::Text* t = txt_bonus.Get(this)) t->SetText(text);
    if (platform::Text* t = txt_bonus2.Get(this)) t->SetText(text);
}

void VictoryPanel::OnBonus() {
    SpinArrow* a = arrow.Get(this);
    if (paid || waitingForAd || !a || !a->ViewCol()) return;
    // Held before the amount is read, so the field paid is the one the arrow stood on at the
    // press, however long the video runs.
    a->Pause();
    if (GamePlayManager::levelPending <= LAST_FREE_LEVEL) {
        if (platform::Button* b = btn_Bonus.Get(this)) b->gameObject()->SetActive(false);
        Pay(ItemStack(ItemID::COIN, a->ViewCol()->Model().Amount()) * COINS_PER_STEP);
        return;
    }
    waitingForAd = true;
    platform::Ref<VictoryPanel> self(this);
    LevelServices::ShowRewarded(
        [self](bool earned) {
            // The panel may be gone when the video ends, so the Ref is resolved before any member
            // is touched.
            VictoryPanel* panel = self.Get();
            if (!panel) return;
            // Cleared on failure too; otherwise neither button would answer again in this opening.
            panel->waitingForAd = false;
            SpinArrow* arrowNow = panel->arrow.Get(panel);
            // A failed video leaves the screen as it was, the arrow held on its field.
            if (!earned || panel->paid || !arrowNow || !arrowNow->ViewCol()) return;
            if (platform::Button* b = panel->btn_Bonus.Get(panel))
                b->gameObject()->SetActive(false);
            // The field is read when the video's result arrives.
            panel->Pay(ItemStack(ItemID::COIN, arrowNow->ViewCol()->Model().Amount()) *
                       COINS_PER_STEP);
        },
        GameEvent::Create("rewarded_video").Add("placement", "victory"), "xbonus");
}

void VictoryPanel::OnNothanks() {
    if (paid || waitingForAd) return;
    Pay(ItemStack(ItemID::COIN, COINS_PER_STEP));
}

void VictoryPanel::Pay(ItemStack reward) {
    // Set before the flight starts, so a second press while the coins are in the air pays nothing.
    paid = true;
    // Captures the reward by value and not the panel, because the panel is told to hide without
    // waiting for the landing. With no player record nothing is credited, but the next level still
    // starts.
    auto landed = [reward] {
        if (PlayerData* player = LevelServices::Player()) {
            player->AddItem(reward);
            LevelServices::SaveProgress();
        }
        if (GamePlayManager* manager = SceneLookup::Find<GamePlayManager>()) manager->NextLevel();
    };
    if (CollectionController* counters = SceneLookup::Find<CollectionController>())
        counters->GetItem(reward, landed);
    else
        landed();
    Hide();
}

void VictoryPanel::Hide(std::function<void()> onCompleted, bool instant) {
    CollectionController::TurnOnCounters(false);
    FrameBase::Hide(std::move(onCompleted), instant);
}

void VictoryPanel::OnDisable() {
    // Stops a pending reveal, which would otherwise show the decline button on a closed panel.
    StopAllRoutines();
    PlayCelebration(false);
    FrameBase::OnDisable();
}
