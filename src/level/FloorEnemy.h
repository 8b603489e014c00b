#pragma once
// FloorEnemy: a floor of pieces the hero must deal with, met from the last piece to the
// first. It glows while the hero is dragged, and goes away once the hero leaves it empty.
// Its template adds two highlight children, "glow" (the floor under the finger) and
// "glowPupple" (every other enemy floor while a drag is held).

#include <vector>

#include "foundation/events/EventKey.h"
#include "level/FloorBase.h"

class CharBase;
class GamePlayManager;

class FloorEnemy : public platform::Cloneable<FloorEnemy, FloorBase> {
public:
    platform::ChildRef<platform::Object> glow{"glow"};
    platform::ChildRef<platform::Object> glowPupple{"glowPupple"};
    std::vector<platform::Ref<CharBase>> lstCharBase;

    FloorEnemy() = default;
    // A copy starts with no pieces of its own.
    FloorEnemy(const FloorEnemy& other)
        : Cloneable(other), glow(other.glow), glowPupple(other.glowPupple) {}

    // The piece the hero faces: the last one, or null.
    CharBase* CharFace() const;
    // False while a lock (CHAIN) stands on the floor.
    bool IsUnLock() const;
    // Takes the piece off the floor, with any piece destroyed meanwhile.
    void RemoveChase(CharBase* charB);

    void SetUpHeroPosition(HeroMain* hero, std::function<void()> callback) override;
    void Show(const ::FloorData& fData, TowerCS* tower) override;
    void HeroOver(bool over) override;
    void HeroComeIn(HeroMain* hero, std::function<void()> callBack, bool setPos) override;
    void HeroComeOut() override;
    void SetUpDefault() override;
    void Clear() override;

    // Where the hero lands on this floor, in world space.
    platform::Vector3 DropPoint() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnHeroTourch(const Tarvo::Base::Events::EventKey::EventHeroTourch& e);
    void SetGlow(bool glowOn, bool puppleOn);

    // Asked on every frame of a drag, by every floor.
    platform::Ref<GamePlayManager> managerCache;
};
