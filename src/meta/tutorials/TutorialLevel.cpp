/*
 * Walks the player through a subclass's list of pointings, driven by floor events heard while the
 * component is enabled. Show starts at step 0; a floor change hides the hand and raises the step,
 * and the clearing of a floor shows the pointing with that step's index. The game's result hides
 * the hand and, on a win, runs the completion step.
 */
#include "meta/tutorials/TutorialLevel.h"

#include "foundation/events/EventDispatcher.h"
#include "foundation/singleton/SceneLookup.h"
#include "level/FloorBase.h"
#include "level/GamePlayManager.h"
#include "level/HeroMain.h"
#include "level/TowerCS.h"
#include "meta/tutorials/PointHand.h"
#include "platform/core/Object.h"

using Tarvo::Base::Events::EventDispatcher;
using Tarvo::Base::Events::EventKey;

namespace {

// Both ends of a pointing stand one unit above what they name: over the heads, not the feet.
constexpr platform::Vector3 ABOVE{0, 1, 0};

}  // namespace

void TutorialLevel::Show(Callback callBack) {
    callback = std::move(callBack);
    step = 0;
    Point(0);
}

void TutorialLevel::OnEnable() {
    EventDispatcher::AddListener<EventKey::EventChangeFloor>(this, &TutorialLevel::OnChangeFloor);
    EventDispatcher::AddListener<EventKey::EventClearFloor>(this, &TutorialLevel::OnClearFloor);
    EventDispatcher::AddListener<EventKey::EventResultGame>(this, &TutorialLevel::OnResultGame);
}

void TutorialLevel::OnDisable() {
    EventDispatcher::RemoveListener<EventKey::EventChangeFloor>(this,
                                                                &TutorialLevel::OnChangeFloor);
    EventDispatcher::RemoveListener<EventKey::EventClearFloor>(this, &TutorialLevel::OnClearFloor);
    EventDispatcher::RemoveListener<EventKey::EventResultGame>(this, &TutorialLevel::OnResultGame);
    OnStopListening();
}

void TutorialLevel::OnDestroy() {
    StopHand();
}

void TutorialLevel::OnChangeFloor(const EventKey::EventChangeFloor& /*e*/) {
    StopHand();
    step += 1;
}

void TutorialLevel::OnClearFloor(const EventKey::EventClearFloor& /*e*/) {
    // At step 0 the first pointing is already up, so a clear before any floor change is ignored.
    // With two pointings, the first change and clear show index 1; after the second change, step 2
    // is past the end and Point returns.
    if (step >= 1) Point(step);
}

void TutorialLevel::OnResultGame(const EventKey::EventResultGame& e) {
    StopHand();
    // After a loss the callback is kept, so a later win can still complete the tutorial.
    if (e.Result) Complete();
}

void TutorialLevel::StopHand() {
    if (PointHand* hand = pointHand.Get(this)) hand->Stop();
}

void TutorialLevel::Point(int index) {
    const std::vector<Pointing>& pointings = Pointings();
    if (index < 0 || index >= static_cast<int>(pointings.size())) return;
    const Pointing& p = pointings[index];
    GamePlayManager* manager = SceneLookup::Find<GamePlayManager>();
    HeroMain* hero = manager ? manager->Hero() : nullptr;
    PointHand* hand = pointHand.Get(this);
    if (!hero || !hand) return;
    const auto& towers = manager->LstTowerEnemy();
    // Only the upper bound is tested, so a pointing's tower must not be negative. A level with too
    // few towers gives null here, and the check below then leaves the hand as it was.
    TowerCS* tower = p.tower < static_cast<int>(towers.size()) ? towers[p.tower].Get() : nullptr;
    FloorBase* target = tower ? tower->GetFloorByIndex(p.floor) : nullptr;
    FloorBase* heroFloor = hero->Floor.Get();
    if (!target || (p.fromHeroFloor && !heroFloor)) return;
    platform::Vector3 from =
        p.fromHeroFloor ? heroFloor->transform().GetPosition() : hero->transform().GetPosition();
    hand->Show(from + ABOVE, target->transform().GetPosition() + ABOVE);
}
