#pragma once
// HeroAttack: the hero's winning blow. It picks an attack animation (the weapon's, or the
// bare-handed ones), plays it, and turns its events into the enemy's hurt reactions and, at the
// final blow, the knock-back that throws the enemy away. Names, sounds and forceUp are read
// from the hero file's "HeroAttack" object.

#include <functional>
#include <string>
#include <vector>

#include "data/CharID.h"
#include "level/AttackCycle.h"
#include "level/Direct.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class HeroMain;
class HeroSpine;
class EnemyNormal;
class Weapon;

class HeroAttack : public platform::Cloneable<HeroAttack> {
public:
    // ---- authored ----
    std::vector<std::string> soundDefaul{"sounds/blow_1", "sounds/blow_2"};
    std::vector<std::string> lstAttackNormal{"attack_1", "attack_2", "attack_3"};
    std::vector<std::string> lstAttackCombo{"combo_1", "combo_2"};
    std::string gd_top = "hit_top", gd_mid = "hit_mid", gd_bot = "hit_bot";
    std::string end_top = "end_top", end_mid = "end_mid", end_bot = "end_bot";
    platform::Vector3 forceUp{700, 700, -200};  // acceleration of the throw, units/s^2
    float attackTimeScale = 0.8f;

    HeroAttack() = default;
    // A copy keeps the authored values; the target, the callback and the cycle are its own.
    HeroAttack(const HeroAttack& other);

    // Plays the blow against `charCompare` with `weapon` in hand (NONE: bare-handed);
    // `callback` when the attack animation completes.
    void AttackEnemy(EnemyNormal* charCompare, ::CharID weapon, std::function<void()> callback,
                     bool needCombo);
    // Draws without repetition until every name of the cycle was used (the cycle is shared by
    // every list the hero draws from), logging the name drawn.
    std::string RandomAttack(const std::vector<std::string>& lstNameAttack);
    // What one event of the blow does (public for tests of the event table).
    void OnAttackEvent(const std::string& eventName);
    // The knock-back for a direction against `enemy`: sideways by the hero's facing and size,
    // up or down by the direction, never up or down against the level's boss; a third of the
    // time each no, half or the full depth.
    platform::Vector3 ForceFor(Direct direct, const EnemyNormal* enemy) const;

    EnemyNormal* EnemyTarget() const { return enemyTarget.Get(); }
    const std::vector<std::string>& AttackCache() const { return attackCycle.Cache(); }

    template <class V>
    void Fields(V& v) {
        v("soundDefaul", soundDefaul);
        v("lstAttackNormal", lstAttackNormal);
        v("lstAttackCombo", lstAttackCombo);
        v("gd_top", gd_top);
        v("gd_mid", gd_mid);
        v("gd_bot", gd_bot);
        v("end_top", end_top);
        v("end_mid", end_mid);
        v("end_bot", end_bot);
        v("attackTimeScale", attackTimeScale);
    }

private:
    HeroMain* heromain() const;
    HeroSpine* heroSpine() const;
    void PlayAttackSound();
    void KnockBack(Direct direct);

    platform::Ref<EnemyNormal> enemyTarget;
    ::CharID weapon = ::CharID::NONE;
    std::function<void()> callback;
    platform::Ref<::Weapon> weaponData;
    AttackCycle attackCycle;
};
