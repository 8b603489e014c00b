/*
 * Decides where a picked-up item goes and pays out rewards. GetItem first looks for a lock on the
 * item's own tower; if one takes the item, the lock owns it from then on, otherwise the item's
 * kind joins the hero's list and the piece is destroyed. PayReward serves derived pieces that give
 * a reward through a coin label.
 */
#include "level/CharItem.h"
#include "level/FloorBase.h"

#include "data/ItemStack.h"
#include "foundation/singleton/SceneLookup.h"
#include "level/CharCodition.h"
#include "level/CoinChest.h"
#include "level/FloorEnemy.h"
#include "level/GamePlayManager.h"
#include "level/HeroMain.h"
#include "level/TowerCS.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"

// Replaces the base version without calling it, so no number is ever written to a label here.
void CharItem::Show(int power_, FloorBase* floor) {
    SetUpDefault();
    Floor = floor;
    power = power_;
}

void CharItem::SetUpDefault() {
    // Restores the full scale, which GetItem sets to zero when the hero takes the item.
    transform().localScale = platform::Vector3::One();
}

namespace {
// The first lock on the item's tower that this kind of item opens and no item is flying to yet
// (floors top first, pieces in order).
CharCodition* FreeLockFor(TowerCS* tower, ::CharID item) {
    if (!tower) return nullptr;
    for (const auto& floorRef : tower->LstFloor()) {
        auto* floorE = dynamic_cast<FloorEnemy*>(floorRef.Get());
        if (!floorE) continue;
        for (const auto& piece : floorE->lstCharBase) {
            auto* lock = dynamic_cast<CharCodition*>(piece.Get());
            // A lock that already has an item on its way is passed over, so two keys taken in
            // quick succession go to two different locks.
            if (lock && lock->IDCodition() == item && !lock->charCodition) return lock;
        }
    }
    return nullptr;
}
}  // namespace

void CharItem::GetItem(HeroMain* hero, std::function<void()> callback) {
    // An item without a floor or tower finds no lock and goes to the hero.
    if (CharCodition* lock = FreeLockFor(Floor ? Floor->Tower.Get() : nullptr, CharID())) {
        lock->GetCharCodition(this);
        // Called as soon as the item sets off, so the caller does not wait for the flight or the
        // unlock animation.
        if (callback) callback();
        return;
    }
    if (hero) hero->lstItem.push_back(CharID());
    // With no width or height left, the piece disappears from view right here, whenever its object
    // is actually removed.
    transform().localScale = platform::Vector3(0, 0, 1);
    platform::Object::Destroy(gameObject());
    if (callback) callback();
}

void CharItem::PayReward(const ItemStack& reward, platform::Transform* parent) {
    if (!parent) {
        GamePlayManager* manager = SceneLookup::Find<GamePlayManager>();
        parent = manager ? &manager->transform() : nullptr;
    }
    platform::Object* templ = platform::Templates::Get(CoinChest::TEMPLATE_NAME);
    // A missing template, a failed copy or a copy without CoinChest all end in a null `coin`, so
    // the single check below covers every case.
    platform::Object* label = templ ? platform::Instantiate(templ, parent) : nullptr;
    CoinChest* coin = label ? label->GetComponent<CoinChest>() : nullptr;
    if (!coin) {
        // No label art: the reward is still paid.
        CoinChest::Pay(reward, transform().GetPosition());
        return;
    }
    // The label is moved to the piece before it is activated, so that it starts from there.
    label->transform().SetPosition(transform().GetPosition());
    coin->Active(reward);
}
