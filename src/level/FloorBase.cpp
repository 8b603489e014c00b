/*
 * Keeps a floor's hero, slots and size, and moves the floor. HeroComeIn takes the hero as a child,
 * announces the change and calls back once things have settled; HeroComeOut passes him to the
 * GamePlayManager. The Hero reference ties these together: CreateHero and HeroComeIn set it,
 * HeroComeOut empties it, and Clear acts only while it is set.
 */
#include "level/FloorBase.h"

#include <fmt/format.h>

#include "foundation/events/EventKey.h"
#include "foundation/singleton/SceneLookup.h"
#include "level/GamePlayManager.h"
#include "level/HeroMain.h"
#include "level/LevelTemplates.h"
#include "level/PieceFactory.h"
#include "level/TowerCS.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider2D.h"
#include "platform/system/Log.h"
#include "platform/tween/Tweens.h"

using Tarvo::Base::Events::EventDispatcher;
using Tarvo::Base::Events::EventKey;

namespace {
constexpr float SETTLE_SECONDS = 0.5f;
}

// Only the layout is copied. Hero is not in the list, so a copy does not take over the original's
// hero.
FloorBase::FloorBase(const FloorBase& other)
    : Component(other),
      lstPositionChar(other.lstPositionChar),
      boundFloor(other.boundFloor),
      heroPosition(other.heroPosition),
      timeRemoveFloor(other.timeRemoveFloor),
      initSize(other.initSize) {}

void FloorBase::Awake() {
    if (platform::SpriteRenderer* bound = boundFloor.Get(this); bound && bound->size.y > 0)
        initSize = bound->size;
}

float FloorBase::HightFloor() const {
    platform::SpriteRenderer* bound = boundFloor.Get(this);
    // A missing bound or one without height falls back to initSize, so a bound 4 high gives 4 and
    // one of height 0 gives initSize.y.
    return bound && bound->size.y > 0 ? bound->size.y : initSize.y;
}

float FloorBase::WithFloor() const {
    platform::SpriteRenderer* bound = boundFloor.Get(this);
    return bound && bound->size.x > 0 ? bound->size.x : initSize.x;
}

void FloorBase::SetUpHeroPosition(HeroMain* hero, std::function<void()> callback) {
    if (hero)
        if (platform::Transform* point = HeroPosition())
            hero->transform().SetPosition(point->GetPosition());
    // This runs even when there is no hero or no point to place him at.
    if (callback) callback();
}

void FloorBase::ChangeSkin(int /*skin*/) {
    // Floor art stays as placed; skins have no visible effect.
}

void FloorBase::HeroComeIn(HeroMain* hero, std::function<void()> callBack, bool setPos) {
    Hero = hero;
    if (hero) hero->transform().SetParent(&transform(), true);
    if (setPos) SetUpHeroPosition(hero, nullptr);
    // The hero is recorded, parented and placed before the event goes out, so its listeners find
    // him on the new floor.
    EventDispatcher::Dispatch(EventKey::EventChangeFloor{});
    StartRoutine(WaitHeroSettled(std::move(callBack)));
}

platform::Routine FloorBase::WaitHeroSettled(std::function<void()> callBack) {
    // Real time, so a changed game speed does not stretch this wait. A tower that starts moving
    // during the half second is still waited for below, because its status is checked only
    // afterwards.
    co_await platform::WaitRealSeconds{SETTLE_SECONDS};
    co_await platform::WaitUntil{
        [this]() { return !Tower || Tower->STT() == TowerCS::Status::IDLE; }};
    if (callBack) callBack();
}

void FloorBase::HeroComeOut() {
    if (HeroMain* hero = Hero.Get()) {
        // The hero stays in the floor's scene, but no longer moves with it.
        GamePlayManager* manager = SceneLookup::Find<GamePlayManager>();
        // Without a manager the hero is left with no parent. Either way he is no longer a child of
        // the floor and does not go when it is destroyed.
        hero->transform().SetParent(manager ? &manager->transform() : nullptr, true);
    }
    Hero = nullptr;
}

void FloorBase::Clear() {
    // After HeroComeOut the reference is empty, so Clear leaves the floor standing.
    if (!Hero) return;
    platform::Object::Destroy(gameObject());
    Hero = nullptr;
}

void FloorBase::Move(float hightFloor, float timeMove) {
    tween.Kill();
    // The target counts from where the floor is now: at y 2 with hightFloor -4 it goes to -2.
    tween = platform::Tweens::LocalMoveY(transform(), transform().localPosition.y + hightFloor,
                                         timeMove);
}

platform::Transform* FloorBase::Slot(size_t index) const {
    // An index past the end and a slot that cannot be found both end in the logged error and null,
    // so callers must check the result.
    if (index < lstPositionChar.size())
        if (platform::Transform* slot = lstPositionChar[index].Get(this)) return slot;
    platform::Log::Error(
        fmt::format("[DATA] floor {} has no slot {} for a piece", gameObject()->name, index));
    return nullptr;
}

void FloorBase::OnDisable() {
    tween.Kill();
}

HeroMain* FloorBase::CreateHero(const CharData& data, platform::Vector3 position, bool local) {
    CharBase* piece = PieceFactory::Create(::CharID::HERO, &transform());
    auto* hero = dynamic_cast<HeroMain*>(piece);
    if (!hero) {
        // The wrong piece was already created under this floor and would stay there if it were not
        // destroyed.
        if (piece) platform::Object::Destroy(piece->gameObject());
        platform::Log::Error("[DATA] the HERO template is not a hero");
        return nullptr;
    }
    if (local)
        hero->transform().localPosition = position;
    else
        hero->transform().SetPosition(position);
    hero->transform().localRotation = 0;
    // Show runs before the manager is told, so the manager receives a hero who already has his
    // power and floor.
    hero->Show(data.power, this);
    Hero = hero;
    if (GamePlayManager* manager = SceneLookup::Find<GamePlayManager>()) manager->SetHero(hero);
    return hero;
}

platform::Vector2 FloorBase::ProbeCenter() const {
    // Without a collider, the floor's position is taken as its bottom and the centre lies half a
    // FLOOR_HEIGHT above it.
    if (auto* probe = GetComponent<platform::Collider2D>()) return probe->WorldShape().center;
    platform::Vector3 base = transform().GetPosition();
    return {base.x, base.y + LevelTemplates::FLOOR_HEIGHT / 2};
}
