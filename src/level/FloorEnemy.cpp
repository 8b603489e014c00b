/*
 * Fills a floor with pieces from its level data, works out where the hero lands on it and lights
 * its highlights during a drag. Show builds lstCharBase in data order, and the back of that list
 * is the piece the hero faces, so the order of the data decides the order of the fights. DropPoint
 * measures from that piece, and SetUpHeroPosition sends the hero there. Once RemoveChase has
 * emptied the list, HeroComeOut takes the floor out of its tower.
 */
#include "level/FloorEnemy.h"

#include <algorithm>

#include "foundation/singleton/SceneLookup.h"
#include "level/CharCodition.h"
#include "level/EmeralCollect.h"
#include "level/GamePlayManager.h"
#include "level/HeroMain.h"
#include "level/PieceFactory.h"
#include "level/TowerCS.h"
#include "level/Weapon.h"
#include "platform/core/Object.h"

using Tarvo::Base::Events::EventDispatcher;
using Tarvo::Base::Events::EventKey;

namespace {
// How far left of the face piece the hero lands: close to a weapon or emerald, further
// from anything that fights back.
constexpr float NEAR_GAP = 0.5f;
constexpr float FAR_GAP = 2.5f;
}  // namespace

CharBase* FloorEnemy::CharFace() const {
    return lstCharBase.empty() ? nullptr : lstCharBase.back().Get();
}

// Entries whose piece is gone are skipped, so a destroyed chain no longer locks the floor, and an
// empty floor counts as unlocked.
bool FloorEnemy::IsUnLock() const {
    return std::none_of(lstCharBase.begin(), lstCharBase.end(), [](const auto& piece) {
        return piece && piece->CharID() == ::CharID::CHAIN;
    });
}

void FloorEnemy::RemoveChase(CharBase* charB) {
    // A piece is often destroyed by the time the hero is done with it (a weapon taken, an
    // enemy thrown), and its entry then reads empty: empty entries are pieces no longer on the
    // floor, and must not hide the ones behind them.
    std::erase_if(lstCharBase,
                  [charB](const auto& piece) { return !piece || piece.Get() == charB; });
}

platform::Vector3 FloorEnemy::DropPoint() const {
    platform::Transform* point = HeroPosition();
    platform::Vector3 heroPoint = point ? point->GetPosition() : transform().GetPosition();
    CharBase* face = CharFace();
    if (!face) return {transform().GetPosition().x, heroPoint.y, heroPoint.z};
    float gap =
        (dynamic_cast<Weapon*>(face) || dynamic_cast<EmeralCollect*>(face)) ? NEAR_GAP : FAR_GAP;
    platform::Vector3 f = face->transform().GetPosition();
    // With an enemy at x = 3 the landing x is 0.5. A hero point at 1 is already closer and is
    // kept; one at -1 gives way to 0.5, at the piece's own height.
    if (heroPoint.x > f.x - gap) return heroPoint;
    return {f.x - gap, f.y, f.z};
}

void FloorEnemy::SetUpHeroPosition(HeroMain* hero, std::function<void()> callback) {
    // The callback still runs without a hero, so a caller waiting on the landing can go on.
    if (!hero) {
        if (callback) callback();
        return;
    }
    hero->DropTarget(DropPoint(), std::move(callback));
}

void FloorEnemy::Show(const ::FloorData& fData, TowerCS* tower) {
    Clear();
    FloorData = fData;
    Tower = tower;
    SetUpDefault();
    // The index counts data entries, not pieces made: with the hero at 0 and an enemy at 1, the
    // enemy takes slot 1 and order 1 although it is first in lstCharBase.
    for (size_t i = 0; i < fData.lstCharData.size(); ++i) {
        const CharData& data = fData.lstCharData[i];
        if (data.charID == ::CharID::HERO) {
            platform::Transform* point = HeroPosition();
            platform::Vector3 local = point ? point->localPosition : platform::Vector3();
            CreateHero(data, {0, local.y, local.z}, true);
            continue;
        }
        CharBase* piece = PieceFactory::Create(data.charID, &transform());
        if (!piece) continue;
        if (dynamic_cast<CharCodition*>(piece)) {
            piece->transform().localPosition = platform::Vector3();
        } else if (platform::Transform* slot = Slot(i)) {
            piece->transform().SetPosition(slot->GetPosition());
        }
        piece->Show(data.power, this);
        piece->SetOrder(static_cast<int>(i));
        lstCharBase.emplace_back(piece);
    }
}

void FloorEnemy::HeroOver(bool over) {
    if (platform::Object* g = glow.Get(this)) g->SetActive(over);
}

void FloorEnemy::HeroComeIn(HeroMain* hero, std::function<void()> callBack, bool setPos) {
    FloorBase::HeroComeIn(hero, std::move(callBack), setPos);
}

// Looks at the list itself, not at live pieces, so an entry must be pruned by RemoveChase before
// the floor can go. The hero's own tower keeps its empty floors.
void FloorEnemy::HeroComeOut() {
    FloorBase::HeroComeOut();
    GamePlayManager* manager = SceneLookup::Find<GamePlayManager>();
    TowerCS* tower = Tower.Get();
    if (tower && (!manager || manager->TowerHero() != tower) && lstCharBase.empty()) {
        gameObject()->SetActive(false);
        tower->Remove(this);
    }
}

void FloorEnemy::SetUpDefault() {
    SetGlow(false, false);
}

void FloorEnemy::Clear() {
    FloorBase::Clear();
}

void FloorEnemy::SetGlow(bool glowOn, bool puppleOn) {
    if (platform::Object* g = glow.Get(this)) g->SetActive(glowOn);
    if (platform::Object* p = glowPupple.Get(this)) p->SetActive(puppleOn);
}

void FloorEnemy::OnHeroTourch(const EventKey::EventHeroTourch& e) {
    // A release puts every glow out, whatever the tower.
    GamePlayManager* controller = e.IsHolding ? SceneLookup::Find(managerCache) : nullptr;
    bool ownTower = controller && Tower && controller->TowerHero() == Tower.Get();
    if (ownTower || !e.IsHolding) {
        SetGlow(false, false);
        return;
    }
    bool under = e.floorEnemy.Get() == this;
    SetGlow(under, !under);
}

void FloorEnemy::OnEnable() {
    EventDispatcher::AddListener<EventKey::EventHeroTourch>(this, &FloorEnemy::OnHeroTourch);
}

// A floor switched off by HeroComeOut stops hearing drags here, so its glows are not lit again.
void FloorEnemy::OnDisable() {
    EventDispatcher::RemoveListener<EventKey::EventHeroTourch>(this, &FloorEnemy::OnHeroTourch);
    FloorBase::OnDisable();
}
