#pragma once
// EnemyNormal: an enemy with a power number. It strikes the hero when it wins the fight, takes
// the hero's blows, and is thrown away and fades out when it loses.

#include <functional>
#include <string>
#include <vector>

#include "level/CharBase.h"
#include "ui/common/RunningTween.h"

class HeroMain;
class FloorEnemy;
class EnemyAttack;

class EnemyNormal : public PieceClass<EnemyNormal, CharBase> {
public:
    std::string animHit = "hit", animHitTop = "hit_high", animHitMid = "hit_middle",
                animHitBot = "hit_low";
    std::vector<std::string> audioDie;
    std::string attackSound;
    float timeDelay = 0;
    float timeFade = 2;  // seconds the death fade lasts

    bool alive = true;
    bool disable = false;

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
    bool Alive() const { return alive; }

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        CharBase::Fields(v);
        v("animHit", animHit);
        v("animHitTop", animHitTop);
        v("animHitMid", animHitMid);
        v("animHitBot", animHitBot);
        v("audioDie", audioDie);
        v("attackSound", attackSound);
        v("timeDelay", timeDelay);
    }

protected:
    void ReadMore(const platform::JsonValue& json, std::string_view source) override;

private:
    Vesko::Engine::UI::RunningTween tween;
};
