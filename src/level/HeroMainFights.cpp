#include "level/HeroMain.h"

#include "level/EnemyNormal.h"
#include "level/HeroAttack.h"
#include "level/HeroRagdoll.h"
#include "level/HeroSound.h"
#include "level/HeroSpine.h"
#include "meta/settings/SoundManager.h"
#include "platform/physics/Ragdoll.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonRagdoll.h"
#include "platform/tween/Tweens.h"

// The hero's fights: the walk up to an enemy, the comparison of numbers, his blow or the
// enemy's, his hurt poses and his throw, and the win and lose poses.

using Tarvo::Base::Events::EventDispatcher;
using Tarvo::Base::Events::EventKey;

void HeroMain::Action_Attack(EnemyNormal* enemy, std::function<void()> callback,
                             float mutibleTarget, bool needCombo) {
    platform::Ref<HeroMain> self(this);
    platform::Ref<EnemyNormal> enemyRef(enemy);
    MoveTarget(enemy->transform().localPosition + spaceTargetE * mutibleTarget,
               [self, enemyRef, callback, needCombo]() {
                   if (self && enemyRef) self->AttackEnemy(enemyRef.Get(), callback, needCombo);
               });
}

void HeroMain::AttackEnemy(EnemyNormal* enemy, std::function<void()> callback, bool needCombo) {
    platform::Ref<HeroMain> self(this);
    int enemyPower = enemy->Power();
    if (enemyPower >= Cur_Power) {
        // A tie loses: only a strictly greater number wins. The enemy's blow strikes and
        // throws the hero (its animation events); the level is lost a while after it.
        enemy->AttackWin(this, [self, enemyPower]() {
            if (!self) return;
            SoundManager::Vibrate();
            self->SetUpLoser();
            self->loseCall = platform::Tweens::DelayedCall(
                                 self->loseDelay,
                                 [self, enemyPower]() {
                                     if (self) self->AddPower(-enemyPower);
                                 },
                                 true)
                                 .SetTarget(self.Get());
        });
        return;
    }
    auto won = [self, enemyPower, callback]() {
        if (!self) return;
        self->AddPower(enemyPower);
        if (callback) callback();
    };
    if (HeroAttack* attack = Hr_Attack())
        attack->AttackEnemy(enemy, Weapon, won, needCombo);
    else
        won();
}

// ---- hits ----

void HeroMain::Hit(float (HeroSpine::*pose)(int, bool, std::function<void()>),
                   std::function<void()> callback) {
    if (HeroSound* sound = Hr_Sound()) sound->PlaySoundGetDamage();
    SoundManager::Vibrate();
    EventDispatcher::Dispatch(EventKey::EventGetDame{});
    platform::Ref<HeroMain> self(this);
    auto recovered = [self, callback]() {
        if (!self) return;
        self->PlayIdle();
        if (callback) callback();
    };
    if (HeroSpine* spine = Hr_Spine())
        (spine->*pose)(0, false, recovered);
    else
        recovered();
}

void HeroMain::GetDame(std::function<void()> callback) {
    Hit(&HeroSpine::DOAnimGetDama, std::move(callback));
}
void HeroMain::GetDameTop(std::function<void()> callback) {
    Hit(&HeroSpine::DOAnimGetDameTop, std::move(callback));
}
void HeroMain::GetDameMid(std::function<void()> callback) {
    Hit(&HeroSpine::DoAnimGetDameMid, std::move(callback));
}
void HeroMain::GetDameBot(std::function<void()> callback) {
    Hit(&HeroSpine::DoAnimGetDameBot, std::move(callback));
}

void HeroMain::AddForce(platform::Vector3 forceUp, std::function<void()> callback) {
    if (status == Status::DIE) return;
    status = Status::DIE;
    transform().localPosition.z = forceUp.z;
    if (HeroRagdoll* ragdoll = Hr_Ragdoll())
        ragdoll->AddForce({forceUp.x, forceUp.y, 0}, std::move(callback));
    else if (callback)
        callback();
}

// ---- poses ----

void HeroMain::SetUpWin() {
    tween.Kill();
    if (HeroSound* sound = Hr_Sound()) sound->PlaySoundWin();
    status = Status::WIN;
    if (HeroSpine* spine = Hr_Spine()) spine->DOAnimWin(0, true);
}

void HeroMain::SetUpLoser() {
    tween.Kill();
    if (HeroSound* sound = Hr_Sound()) sound->PlaySoundLose();
    status = Status::DIE;
    ShowDefeat();
}

void HeroMain::ShowDefeat() {
    // A thrown hero lies as he fell; one who was not (a trap took his last point, a blow that
    // did not throw him) shows his defeat, once.
    HeroRagdoll* ragdoll = Hr_Ragdoll();
    bool thrown = ragdoll && ragdoll->SkeletonRagdoll() && ragdoll->SkeletonRagdoll()->isActive();
    HeroSpine* spine = Hr_Spine();
    if (!spine || thrown || !spine->Figure()) return;
    if (spine->Figure()->state().GetCurrent(0).animationName() == spine->animLoser) return;
    spine->DOAnimLoser(0, false);
}
