/*
 * Turns the number of characters in the watched rooms into a repeating coin payout. Room callbacks
 * lead to Show, which refreshes the icon and label, while a looping tween drives the fill bar and
 * ends in Payout. Both read CountCoin afresh, so no running total has to be kept in step. OnStart
 * should come after the characters are placed, so that the first label is already right.
 */
#include "meta/castle/CastleCoinSpawner.h"

#include <algorithm>
#include <string>

#include "data/ItemStack.h"
#include "foundation/singleton/SceneLookup.h"
#include "level/LevelServices.h"
#include "meta/castle/CastlePointRoom.h"
#include "meta/castle/CastleRoom.h"
#include "meta/collection/CollectionController.h"
#include "platform/core/Object.h"
#include "platform/render/Camera.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

// The listeners hold a Ref to the spawner and test it, since a room may still announce a change
// after the spawner is gone.
void CastleCoinSpawner::Awake() {
    platform::Ref<CastleCoinSpawner> self(this);
    for (auto& room : lstRoom)
        if (room)
            room->SetCallBack([self](CastlePointRoom*) {
                if (self) self->Show();
            });
}

int CastleCoinSpawner::CountCoin() const {
    int count = 0;
    for (const auto& room : lstRoom) {
        // Missing references and locked rooms add nothing to the payout.
        if (!room || room->IsLock()) continue;
        for (const auto& point : room->LstPoint())
            if (point && point->Character()) ++count;
    }
    return count;
}

void CastleCoinSpawner::Show() {
    int count = CountCoin();
    if (img_coin) img_coin->SetActive(count > 0);
    // The label is rewritten only when the number changes. shownCount starts at -1, which no count
    // can equal, so the first Show writes the label even for 0.
    if (count == shownCount) return;
    shownCount = count;
    if (text) text->SetText(std::to_string(count));
}

void CastleCoinSpawner::OnStart() {
    Show();
    StartCycle();
}

void CastleCoinSpawner::SetFill(float amount) {
    fillAmount = std::clamp(amount, 0.f, 1.f);
    if (fill) fill->localScale.x = fillAmount;
}

void CastleCoinSpawner::StartCycle() {
    tween.Kill();
    SetFill(0);
    platform::Ref<CastleCoinSpawner> self(this);
    float cycle = timeCheck;
    // The value runs from 0 to the cycle length in as many seconds, so dividing by that length
    // gives the fill: 3 s into a 6 s cycle it is 0.5.
    tween = platform::Tweens::Float(this, 0, cycle, cycle,
                                    [self, cycle](float value) {
                                        if (self) self->SetFill(cycle > 0 ? value / cycle : 1);
                                    })
                .SetEase(platform::Ease::Linear)
                .OnComplete([self] {
                    if (!self) return;
                    self->Payout();
                    // The next cycle starts at once; the flight does not hold it.
                    self->StartCycle();
                });
}

void CastleCoinSpawner::Payout() {
    int count = CountCoin();
    if (count <= 0) return;
    ItemStack coins(ItemID::COIN, count);
    // The amount is captured by value, so a character that moves during the flight does not change
    // what lands; the player is looked up only when the coins are paid.
    auto pay = [coins] {
        if (PlayerData* player = LevelServices::Player()) player->AddItem(coins);
    };
    auto* collection = SceneLookup::Find<CollectionController>();
    platform::Camera* camera = platform::Camera::main();
    if (!collection || !camera) {
        // Nobody to fly the coins: they are paid all the same.
        pay();
        return;
    }
    platform::Vector3 from = camera->WorldToScreen(transform().GetPosition());
    collection->StartCollection(coins, from, pay);
}
