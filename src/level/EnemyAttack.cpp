/*
 * Turns the events of an enemy's attack animation into reactions of the hero it strikes. Attack
 * remembers the hero and plays the animation on the EnemyNormal beside it; OnAttackEvent then
 * matches each event name against the configured ones.
 */
#include "level/EnemyAttack.h"

#include "level/CharBase.h"
#include "level/Draws.h"
#include "level/EnemyNormal.h"
#include "level/HeroMain.h"
#include "platform/system/Json.h"

void EnemyAttack::Attack(HeroMain* hero, std::function<void()> callBack) {
    heroTarget = hero;
    auto* enemy = GetComponent<EnemyNormal>();
    // With no enemy to animate, the callback still runs, so the caller's sequence does not stall.
    if (!enemy) {
        if (callBack) callBack();
        return;
    }
    platform::Ref<EnemyAttack> self(this);
    enemy->SetAnim(0, animeAttack, false, std::move(callBack), [self](const std::string& name) {
        if (self) self->OnAttackEvent(name);
    });
}

// The blow's sound comes from the enemy, which sounds every event of its figure.
void EnemyAttack::OnAttackEvent(const std::string& name) {
    HeroMain* hero = heroTarget.Get();
    if (!hero) return;
    auto is = [&name](const std::string& configured) {
        return !configured.empty() && name == configured;
    };
    // The first match wins, and an unknown name counts as a middle hit. With the default forceUp,
    // end_mid pushes with x = 2 * -700 = -1400 and y = 0.
    if (is(gd_top))
        hero->GetDameTop(nullptr);
    else if (is(gd_mid))
        hero->GetDameMid(nullptr);
    else if (is(gd_bot))
        hero->GetDameBot(nullptr);
    else if (is(end_top))
        hero->AddForce({forceUp.x, forceUp.y, DrawThrowDepth(forceUp.z)}, nullptr);
    else if (is(end_mid))
        hero->AddForce({2 * forceUp.x, 0, DrawThrowDepth(forceUp.z)}, nullptr);
    else if (is(end_bot))
        hero->AddForce({forceUp.x, -forceUp.y, DrawThrowDepth(forceUp.z)}, nullptr);
    else
        hero->GetDameMid(nullptr);
}

void EnemyAttack::Read(const platform::JsonValue& json, std::string_view source) {
    platform::Json::FromJson(json, *this, source);
    // Fields does not list forceUp, so it needs its own read here.
    ReadVector3(json, "forceUp", forceUp);
}
