/*
 * Builds a stack of floors from a template and keeps the tower sprite as high as the stack. Show
 * rebuilds everything at once, while Add and Remove slide the floors and stretch the sprite over
 * timeRemoveFloor, then change the floor list and run their callback when that animation
 * completes. lstFloor stays ordered top first, which Remove's loop and GetFloorByIndex rely on.
 * Awake must run before Show, since ClearTower goes back to the body size measured there.
 */
#include "level/TowerCS.h"

#include <cmath>

#include "foundation/singleton/SceneLookup.h"
#include "level/FloorEnemy.h"
#include "level/GamePlayManager.h"
#include "level/HeroMain.h"
#include "meta/settings/SoundManager.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/time/Random.h"
#include "platform/tween/Tweens.h"

// Lists the authored fields by hand: a new one left out here would take its default in a copy. The
// body size is measured again in Awake.
TowerCS::TowerCS(const TowerCS& other)
    : Cloneable(other),
      render(other.render),
      hightOffset(other.hightOffset),
      prefFloor(other.prefFloor),
      startHight(other.startHight),
      space(other.space),
      timeRemoveFloor(other.timeRemoveFloor),
      music_Destroy(other.music_Destroy),
      music_Build(other.music_Build) {}

void TowerCS::Awake() {
    if (platform::SpriteRenderer* body = render.Get(this)) root_SizeTower = body->size;
}

float TowerCS::FloorPitch() const {
    return (prefFloor ? prefFloor->HightFloor() : 0) + space;
}

// The number of floors below sets the height. With startHight 0.5, pitch 2 and 3 floors, indexes
// 0, 1, 2 stand at 4.5, 2.5, 0.5.
float TowerCS::FloorHeight(int index, int count) const {
    return startHight + FloorPitch() * static_cast<float>(count - 1 - index);
}

FloorBase* TowerCS::CreateFloor(const FloorBase* templ, const FloorData& data,
                                platform::Vector3 localPosition) {
    FloorBase* floor = templ ? platform::Instantiate(templ, &transform()) : nullptr;
    if (!floor) return nullptr;
    floor->transform().localPosition = localPosition;
    floor->Show(data, this);
    floor->ChangeSkin(skin);
    lstFloor.emplace_back(floor);
    return floor;
}

void TowerCS::Show(int skin_, const std::vector<FloorData>& arryFloor) {
    skin = skin_;
    // Brings the body back to its measured size first, otherwise the growth below would add up
    // with each Show.
    ClearTower();
    lstFloorData = arryFloor;
    int n = static_cast<int>(arryFloor.size());
    if (platform::SpriteRenderer* body = render.Get(this))
        body->size = {body->size.x, body->size.y + hightOffset + FloorPitch() * n};
    for (int i = 0; i < n; ++i)
        CreateFloor(prefFloor.Get(), arryFloor[i], {0, FloorHeight(i, n), 0});
    status = Status::IDLE;
}

// `delta` is added to the present height. Without a body the tween still runs, so onComplete keeps
// its timing.
void TowerCS::TweenBodyHeight(float delta, std::function<void()> onComplete) {
    tween.Kill();
    platform::SpriteRenderer* body = render.Get(this);
    float from = body ? body->size.y : 0;
    platform::Ref<TowerCS> self(this);
    tween = platform::Tweens::Float(this, from, from + delta, timeRemoveFloor, [self](float h) {
                if (!self) return;
                if (auto* b = self->render.Get(self.Get())) b->size.y = h;
            }).OnComplete(std::move(onComplete));
}

void TowerCS::Add(const FloorData* /*data*/) {
    status = Status::BUILDING;
    SoundManager::PlaySound(music_Build, 1);
    float pitch = FloorPitch();
    // Lifts the listed floors one pitch to free the bottom place at startHight, where the new
    // floor goes once the tween ends.
    for (const auto& floor : lstFloor)
        if (floor) floor->Move(pitch, timeRemoveFloor);
    platform::Ref<TowerCS> self(this);
    TweenBodyHeight(pitch, [self]() {
        if (!self) return;
        GamePlayManager* manager = SceneLookup::Find<GamePlayManager>();
        HeroMain* hero = manager ? manager->Hero() : nullptr;
        self->CreateFloor(self->prefFloor.Get(), CreateWeaponIcon(hero ? hero->Power() : 0),
                          {0, self->startHight, 0});
        self->status = Status::IDLE;
        if (self->act_AddFloor) self->act_AddFloor();
    });
}

FloorData TowerCS::CreateWeaponIcon(int p) {
    FloorData floor;
    float r = platform::Random::Range(0.f, 100.f);
    if (r <= 70) return floor;
    // Rounds halves to even (2.5 -> 2), as the offer's lower bound always has.
    int lo = static_cast<int>(std::nearbyint(p * 0.25f));
    // p = 10 gives lo = 2 and a power of 2 to 9; p = 5 gives lo = 1 and leaves the floor empty.
    if (lo <= 1 || lo >= p) return floor;
    floor.lstCharData.emplace_back(::CharID::W_Ads, platform::Random::Range(lo, p));
    return floor;
}

void TowerCS::Remove(FloorEnemy* floorEnemy) {
    status = Status::BUILDING;
    SoundManager::PlaySound(music_Destroy, 1);
    float pitch = FloorPitch();
    // Drops the floors above the removed one and that floor itself, then stops. Removing index 1
    // of 3 moves 0 and 1 and leaves 2 standing.
    for (const auto& floor : lstFloor) {
        if (!floor) continue;
        floor->Move(-pitch, timeRemoveFloor);
        if (floor.Get() == floorEnemy) break;
    }
    platform::Ref<TowerCS> self(this);
    platform::Ref<FloorEnemy> removed(floorEnemy);
    TweenBodyHeight(-pitch, [self, removed]() {
        if (!self) return;
        self->status = Status::IDLE;
        // Also drops entries whose floor is already gone. The list is trimmed before
        // act_RemoveFloor runs, so a listener finds only the remaining floors.
        std::erase_if(self->lstFloor,
                      [&](const auto& f) { return !f || f.Get() == removed.Get(); });
        if (FloorEnemy* floor = removed.Get()) {
            floor->Clear();
            platform::Object::Destroy(floor->gameObject());
        }
        if (self->act_RemoveFloor) self->act_RemoveFloor();
    });
}

void TowerCS::ClearTower() {
    tween.Kill();
    for (const auto& floor : lstFloor)
        if (floor) platform::Object::Destroy(floor->gameObject());
    lstFloor.clear();
    if (platform::SpriteRenderer* body = render.Get(this)) body->size = root_SizeTower;
}

FloorBase* TowerCS::GetFloorByIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(lstFloor.size())) return nullptr;
    return lstFloor[index].Get();
}

void TowerCS::OnDisable() {
    tween.Kill();
}
