#include "level/EnemyNormal.h"

#include "level/EnemyAttack.h"
#include "level/FloorEnemy.h"
#include "meta/settings/SoundManager.h"
#include "platform/core/Object.h"
#include "platform/system/Log.h"
#include "platform/time/Random.h"
#include "platform/tween/Tweens.h"

void EnemyNormal::SetUpDefault() {
    alive = true;
    SetAnim(0, animIdle, true);
    if (SpineBase* s = Spine()) s->SetOpacity(1);
}

void EnemyNormal::AttackWin(HeroMain* hero, std::function<void()> callBack) {
    if (!alive) return;
    EnemyAttack* attack = Attack();
    platform::Ref<EnemyNormal> self(this);
    auto done = [self, callBack]() {
        if (self) self->SetAnim(0, self->animIdle, true);
        if (callBack) callBack();
    };
    if (!attack) {
        done();
        return;
    }
    attack->Attack(hero, done);
}

void EnemyNormal::GetDame() {
    SetAnim(0, animHit, false);
}
void EnemyNormal::GetDameTop() {
    SetAnim(0, animHitTop, false);
}
void EnemyNormal::GetDameMid() {
    SetAnim(0, animHitMid, false);
}
void EnemyNormal::GetDameBot() {
    SetAnim(0, animHitBot, false);
}

void EnemyNormal::AddForce(platform::Vector3 forceUp) {
    if (!alive) return;
    if (!audioDie.empty())
        SoundManager::PlaySound(
            audioDie[platform::Random::Range(0, static_cast<int>(audioDie.size()))], 1);
    if (platform::TextRenderer* label = TxtPower()) label->gameObject()->SetActive(false);
    alive = false;
    transform().localPosition.z = forceUp.z;
    // The ragdoll throw is drawn by the combat presentation; until it exists the enemy comes to
    // rest where it stands.
    Die();
}

void EnemyNormal::Die() {
    platform::Log::Info("Enemy Die");
    alive = false;
    tween.Kill();
    platform::Ref<EnemyNormal> self(this);
    tween = platform::Tweens::Float(this, 1, 0, timeFade, [self](float a) {
                if (self && self->Spine()) self->Spine()->SetOpacity(a);
            }).OnComplete([self]() {
        if (!self) return;
        self->disable = true;
        self->transform().SetParent(nullptr, true);
        self->gameObject()->SetActive(false);
    });
}

FloorEnemy* EnemyNormal::FloorE() const {
    return dynamic_cast<FloorEnemy*>(Floor.Get());
}

EnemyAttack* EnemyNormal::Attack() const {
    return GetComponent<EnemyAttack>();
}

void EnemyNormal::OnEnable() {}

void EnemyNormal::OnDisable() {
    tween.Kill();
}

void EnemyNormal::ReadMore(const platform::JsonValue& json, std::string_view source) {
    EnemyAttack* attack = Attack();
    if (!attack) attack = gameObject()->AddComponent<EnemyAttack>();
    auto it = json.find("attack");
    if (it != json.end()) attack->Read(*it, source);
    if (attack->attackSound.empty()) attack->attackSound = attackSound;
}
