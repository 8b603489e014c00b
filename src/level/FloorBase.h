#pragma once
// FloorBase: one floor of a tower. Slots hold its pieces, a point marks where the hero
// stands, and its bound sprite gives its size.
//
// Object tree of a floor template:
//   <floor>        FloorEnemy or FloorHero
//     bound        SpriteRenderer (its size is the floor's size)
//     heroPoint    where the hero stands
//     slot_0 ...   where piece i stands

#include <functional>
#include <vector>

#include "data/FloorData.h"
#include "platform/core/ChildRef.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/routine/Routine.h"
#include "ui/common/RunningTween.h"

class HeroMain;
class TowerCS;

class FloorBase : public platform::Component {
public:
    std::vector<platform::ChildRef<platform::Transform>> lstPositionChar;
    platform::ChildRef<platform::SpriteRenderer> boundFloor{"bound"};
    platform::ChildRef<platform::Transform> heroPosition{"heroPoint"};
    float timeRemoveFloor = 0.5f;
    platform::Vector2 initSize;  // the floor's size when it has no bound sprite

    platform::Ref<HeroMain> Hero;
    platform::Ref<TowerCS> Tower;
    ::FloorData FloorData;

    virtual float HightFloor() const;
    virtual float WithFloor() const;
    virtual void SetUpHeroPosition(HeroMain* hero, std::function<void()> callback);
    virtual void Show(const ::FloorData& fData, TowerCS* tower) = 0;
    void ChangeSkin(int skin);
    virtual void HeroOver(bool /*over*/) {}
    virtual void HeroComeIn(HeroMain* hero, std::function<void()> callBack, bool setPos);
    virtual void HeroComeOut();
    virtual void SetUpDefault() {}
    virtual void Clear();

    platform::Transform* HeroPosition() const { return heroPosition.Get(this); }
    // The world point a drag lets the hero go at to land him here (and where a hint points):
    // the middle of the floor's touch probe, or of its height without one.
    platform::Vector2 ProbeCenter() const;
    // Moves the floor's local height by `hightFloor` over `timeMove` seconds.
    void Move(float hightFloor, float timeMove);
    // Slot i's transform, or null (logged) when the floor has no such slot.
    platform::Transform* Slot(size_t index) const;

    void Awake() override;
    void OnDisable() override;

protected:
    FloorBase() = default;
    FloorBase(const FloorBase& other);
    // Creates the hero from `data` under this floor at `position` (local when `local`).
    HeroMain* CreateHero(const CharData& data, platform::Vector3 position, bool local);

private:
    platform::Routine WaitHeroSettled(std::function<void()> callBack);
    Vesko::Engine::UI::RunningTween tween;
};
