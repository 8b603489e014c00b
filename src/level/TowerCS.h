#pragma once
// TowerCS: a stack of floors over a stretched tower sprite. Floors are listed top first; the
// bottom floor stands at startHight and each floor above it one pitch P higher, where
// P = the floor template's height + space. A tower grows at the bottom and loses floors
// anywhere with short animations, and reports BUILDING meanwhile.
//
// Object tree of a tower template: <tower> TowerCS, with a child "body" (SpriteRenderer).

#include <functional>
#include <vector>

#include "data/FloorData.h"
#include "platform/core/ChildRef.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/SpriteRenderer.h"
#include "ui/common/RunningTween.h"

class FloorBase;
class FloorEnemy;

class TowerCS : public platform::Cloneable<TowerCS> {
public:
    enum class Status : int32_t { IDLE = 0, BUILDING = 1 };

    platform::ChildRef<platform::SpriteRenderer> render{"body"};
    float hightOffset = 0.5f;
    platform::Ref<FloorBase> prefFloor;  // floor template
    float startHight = 0.5f;
    float space = 0.2f;
    float timeRemoveFloor = 0.5f;
    std::string music_Destroy = "sounds/floor_destroy";
    std::string music_Build = "sounds/floor_build";
    std::function<void()> act_AddFloor;
    std::function<void()> act_RemoveFloor;

    TowerCS() = default;
    // A copy keeps the authored values; its floors, data and callbacks are its own.
    TowerCS(const TowerCS& other);

    void Show(int skin, const std::vector<FloorData>& arryFloor);
    // Grows one floor at the bottom; its pieces come from CreateWeaponIcon (`data` unused).
    void Add(const FloorData* data);
    void Remove(FloorEnemy* floorEnemy);
    void ClearTower();
    FloorBase* GetFloorByIndex(int index) const;
    void SetCallBackRemoveFloor(std::function<void()> callback) {
        act_RemoveFloor = std::move(callback);
    }
    // Contents of a grown floor: empty 70 % of the time, else an ad weapon of power
    // round(p / 4) .. p - 1 for the hero's starting number p (empty when that range is bad).
    static FloorData CreateWeaponIcon(int heroStartPower);

    const std::vector<platform::Ref<FloorBase>>& LstFloor() const { return lstFloor; }
    const std::vector<FloorData>& LstFloorData() const { return lstFloorData; }
    Status STT() const { return status; }
    // Floor pitch P.
    float FloorPitch() const;
    // Local height of floor `index` of a tower of `count` floors (0 is the top).
    float FloorHeight(int index, int count) const;

    void Awake() override;
    void OnDisable() override;

protected:
    // Makes a floor from `templ` at `localPosition` under the tower, shows it and lists it.
    FloorBase* CreateFloor(const FloorBase* templ, const FloorData& data,
                           platform::Vector3 localPosition);
    void SetStatus(Status value) { status = value; }

private:
    void TweenBodyHeight(float to, std::function<void()> onComplete);

    std::vector<platform::Ref<FloorBase>> lstFloor;
    std::vector<FloorData> lstFloorData;
    Vesko::Engine::UI::RunningTween tween;
    Status status = Status::IDLE;
    platform::Vector2 root_SizeTower;
    int skin = 0;
};
