/*
 * Runs one blow of the hero from the choice of animation to the callback at its end. AttackEnemy
 * stores the target, weapon and callback, which the later steps read back, then draws an animation
 * name and hands the figure two handlers. While the animation plays, its named events reach
 * OnAttackEvent, which hurts or throws the target and plays a sound. When it completes, the stored
 * callback is run.
 */
#include "level/HeroAttack.h"

#include <algorithm>

#include "foundation/singleton/SceneLookup.h"
#include "foundation/utilities/Extentions.h"
#include "level/Draws.h"
#include "level/EnemyNormal.h"
#include "level/GamePlayManager.h"
#include "level/HeroMain.h"
#include "level/HeroSpine.h"
#include "level/PieceFactory.h"
#include "level/Weapon.h"
#include "meta/settings/SoundManager.h"
#include "platform/core/Object.h"
#include "platform/system/Log.h"

HeroAttack::HeroAttack(const HeroAttack& other)
    : Cloneable(other),
      soundDefaul(other.soundDefaul),
      lstAttackNormal(other.lstAttackNormal),
      lstAttackCombo(other.lstAttackCombo),
      gd_top(other.gd_top),
      gd_mid(other.gd_mid),
      gd_bot(other.gd_bot),
      end_top(other.end_top),
      end_mid(other.end_mid),
      end_bot(other.end_bot),
      forceUp(other.forceUp),
      attackTimeScale(other.attackTimeScale) {}

HeroMain* HeroAttack::heromain() const {
    return GetComponent<HeroMain>();
}

HeroSpine* HeroAttack::heroSpine() const {
    HeroMain* hero = heromain();
    return hero ? dynamic_cast<HeroSpine*>(hero->Spine()) : nullptr;
}

void HeroAttack::AttackEnemy(EnemyNormal* charCompare, ::CharID weapon_,
                             std::function<void()> callback_, bool needCombo) {
    enemyTarget = charCompare;
    weapon = weapon_;
    callback = std::move(callback_);
    const std::vector<std::string>* names = needCombo ? &lstAttackCombo : &lstAttackNormal;
    // Cleared first so that a weapon left from an earlier blow is not reused. If the new one has
    // no weapon template, the bare-handed names chosen above stay in force.
    weaponData = nullptr;
    if (weapon != ::CharID::NONE) {
        if (auto* w = dynamic_cast<::Weapon*>(PieceFactory::TemplateOf(weapon))) {
            weaponData = w;
            names = needCombo ? &w->LstNameATKCombo() : &w->LstNameATK();
        }
    }
    std::string attack = RandomAttack(*names);

    platform::Ref<HeroAttack> self(this);
    // The hero may be gone by the time the animation ends, hence the check on the reference. The
    // callback is moved into a local before it runs, so it can start another AttackEnemy without
    // overwriting the function being executed.
    auto completed = [self]() {
        if (!self) return;
        if (auto done = std::move(self->callback)) done();
    };
    HeroSpine* spine = heroSpine();
    if (!spine || !spine->Figure()) {
        // No figure to carry the blow's events: the blow lands at once.
        KnockBack(Direct::MID);
        // Here the callback runs before AttackEnemy returns, so callers must not count on it
        // coming later.
        completed();
        return;
    }
    spine->SetAnim(
        0, attack, false, completed,
        [self](const std::string& name) {
            if (self) self->OnAttackEvent(name);
        },
        attackTimeScale);
}

std::string HeroAttack::RandomAttack(const std::vector<std::string>& lstNameAttack) {
    return attackCycle.Draw(lstNameAttack);
}

void HeroAttack::OnAttackEvent(const std::string& name) {
    // An event name left empty in the hero file matches nothing, which switches that reaction off.
    auto is = [&name](const std::string& configured) {
        return !configured.empty() && name == configured;
    };
    EnemyNormal* enemy = enemyTarget.Get();
    if (enemy) {
        if (is(gd_top))
            enemy->GetDameTop();
        else if (is(gd_mid))
            enemy->GetDameMid();
        else if (is(gd_bot))
            enemy->GetDameBot();
        else if (is(end_top))
            KnockBack(Direct::TOP);
        else if (is(end_mid))
            KnockBack(Direct::MID);
        else if (is(end_bot))
            KnockBack(Direct::BOT);
    }
    // Played for every event, even one that matches no name or comes after the enemy is gone.
    PlayAttackSound();
}

void HeroAttack::KnockBack(Direct direct) {
    if (EnemyNormal* enemy = enemyTarget.Get()) enemy->AddForce(ForceFor(direct, enemy));
}

platform::Vector3 HeroAttack::ForceFor(Direct direct, const EnemyNormal* enemy) const {
    float s = transform().localScale.x;
    float z = DrawThrowDepth(forceUp.z);
    platform::Vector3 force;
    // A sideways throw gets double the x push and no y: with forceUp.x 700 and a scale of -1, MID
    // gives x = -1400.
    if (direct == Direct::TOP)
        force = {s * forceUp.x, s * forceUp.y, z};
    else if (direct == Direct::BOT)
        force = {s * forceUp.x, -s * forceUp.y, z};
    else
        force = {s * 2 * forceUp.x, 0, z};
    // The boss is only ever knocked sideways.
    GamePlayManager* manager = SceneLookup::Find<GamePlayManager>();
    if (enemy && manager && manager->BossBonus() == enemy) force.y = 0;
    return force;
}

void HeroAttack::PlayAttackSound() {
    if (weapon != ::CharID::NONE)
        if (::Weapon* w = weaponData.Get()) {
            SoundManager::PlaySound(w->SoundAtk(), 1);
            return;
        }
    // Also reached when a weapon is set but has no template; with no sounds listed there is
    // nothing to draw from.
    if (soundDefaul.empty()) return;
    SoundManager::PlaySound(DrawName(soundDefaul), 1);
}
