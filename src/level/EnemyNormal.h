#pragma once
// EnemyNormal: an enemy with a power number. It strikes the hero when it wins the fight, takes
// the hero's blows (bleeding and flinching), and is thrown away as a ragdoll and fades out when
// it loses.
//
// Beside the CharBase children it has an EnemySpine on its display and the companions
// EnemyAttack (its winning blow) and EnemyRagdoll (the throw); "blood" is a particle child
// that is detached and played at each hit, so it stays where the blow landed.

#include <functional>
#include <string>
#include <vector>

#include "level/CharBase.h"
#include "platform/render/ParticleSystem.h"
#include "ui/common/RunningTween.h"

class HeroMain;
class FloorEnemy;
class EnemyAttack;
class EnemyRagdoll;
class EnemySpine;

class EnemyNormal : public PieceClass<EnemyNormal, CharBase> {
public:
    std::vector<std::string> audioDie;
    std::string attackSound;
    std::string bloodEffect = "effects/blood";  // particle set-up of the blood child
    float timeDelay = 0;
    float timeFade = 2;  // seconds the death fade lasts

    bool alive = true;
    bool disable = false;

    EnemyNormal() = default;
    // A copy keeps the authored fields; it listens to its own figure.
    EnemyNormal(const EnemyNormal& other);

    void SetUpDefault() override;
    // The enemy won: its attack plays, then idle again, then `callBack`. Nothing when dead.
    void AttackWin(HeroMain* hero, std::function<void()> callBack);
    void GetDame();
    void GetDameTop();
    void GetDameMid();
    void GetDameBot();
    // Knocked away by the hero's last blow (only while alive).
    void AddForce(platform::Vector3 forceUp);
    // The thrown enemy came to rest: fade out, then hide.
    void Die();

    FloorEnemy* FloorE() const;
    EnemyAttack* Attack() const;
    EnemyRagdoll* Ragdoll() const;
    EnemySpine* Anim() const;
    bool Alive() const { return alive; }
    bool Disable() const { return disable; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        CharBase::Fields(v);
        v("audioDie", audioDie);
        v("attackSound", attackSound);
        v("bloodEffect", bloodEffect);
        v("timeDelay", timeDelay);
        v("timeFade", timeFade);
    }

protected:
    void ReadMore(const platform::JsonValue& json, std::string_view source) override;
    SpineBase* AddSpine(platform::Object* shown) override;

private:
    // Moves the blood out of the enemy (to where it stands) and plays it.
    void Bleed();

    platform::ChildRef<platform::ParticleSystem> bloodChild{"blood"};
    platform::Ref<platform::ParticleSystem> blood;  // kept once detached
    Vesko::Engine::UI::RunningTween tween;
    int eventListener = 0;
};
