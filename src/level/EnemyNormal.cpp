/*
 * Runs an enemy's side of a fight, from its own strike to its death. AttackWin hands the blow to
 * EnemyAttack and then returns to idle, while the GetDame methods bleed and play a hurt pose.
 * AddForce ends the fight: it clears alive and lets EnemyRagdoll throw the figure and call Die
 * after a wait, or calls Die directly without one. ReadMore builds the template with these
 * companions; Awake and OnEnable connect each instance to its own blood and figure events.
 */
#include "level/EnemyNormal.h"

#include "level/Companion.h"
#include "level/Draws.h"
#include "level/EnemyAttack.h"
#include "level/EnemyRagdoll.h"
#include "level/EnemySpine.h"
#include "level/FloorEnemy.h"
#include "meta/settings/SoundManager.h"
#include "platform/core/Object.h"
#include "platform/physics/Ragdoll.h"
#include "platform/render/ParticleSetup.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonRagdoll.h"
#include "platform/system/Log.h"
#include "platform/tween/Tweens.h"

// The blood reference, tween and eventListener are left out on purpose of the list: a copied
// listener id would make OnEnable return early, and the copy would never hear its own figure.
EnemyNormal::EnemyNormal(const EnemyNormal& other)
    : PieceClass(other),
      audioDie(other.audioDie),
      attackSound(other.attackSound),
      bloodEffect(other.bloodEffect),
      timeDelay(other.timeDelay),
      timeFade(other.timeFade),
      alive(other.alive),
      disable(other.disable) {}

void EnemyNormal::SetUpDefault() {
    alive = true;
    if (SpineBase* s = Spine()) {
        s->DOAnimIdle(0, true);
        s->SetOpacity(1);
    }
}

void EnemyNormal::AttackWin(HeroMain* hero, std::function<void()> callBack) {
    if (!alive) return;
    EnemyAttack* attack = Attack();
    platform::Ref<EnemyNormal> self(this);
    auto done = [self, callBack]() {
        if (self)
            if (SpineBase* s = self->Spine()) s->DOAnimIdle(0, true);
        if (callBack) callBack();
    };
    // Without an attack component the blow is skipped, but the idle and the callback still follow.
    if (!attack) {
        done();
        return;
    }
    attack->Attack(hero, done);
}

void EnemyNormal::Bleed() {
    platform::ParticleSystem* b = blood.Get();
    if (!b) return;
    // Detaching happens once. Later hits find another parent and replay the blood where the first
    // hit left it.
    if (b->transform().parent() == &transform())
        b->transform().SetParent(transform().parent(), true);
    b->Play();
}

void EnemyNormal::GetDame() {
    // The blood does not depend on the figure: without an EnemySpine the enemy still bleeds, only
    // the pose is missing.
    Bleed();
    if (EnemySpine* s = Anim()) s->DOAnimGetDame(0, false);
}
void EnemyNormal::GetDameTop() {
    Bleed();
    if (EnemySpine* s = Anim()) s->DOAnimGetDameTop(0, false);
}
void EnemyNormal::GetDameMid() {
    Bleed();
    if (EnemySpine* s = Anim()) s->DOAnimGetDameMid(0, false);
}
void EnemyNormal::GetDameBot() {
    Bleed();
    if (EnemySpine* s = Anim()) s->DOAnimGetDameBot(0, false);
}

void EnemyNormal::AddForce(platform::Vector3 forceUp) {
    // alive is cleared below, so a repeated call cannot sound the death or throw the figure twice.
    if (!alive) return;
    if (!audioDie.empty()) SoundManager::PlaySound(DrawName(audioDie), 1);
    if (platform::TextRenderer* label = TxtPower()) label->gameObject()->SetActive(false);
    alive = false;
    Bleed();
    // The push is split: its z becomes the enemy's local depth here, and only x and y go to the
    // ragdoll.
    transform().localPosition.z = forceUp.z;
    if (EnemyRagdoll* r = Ragdoll())
        r->AddForce({forceUp.x, forceUp.y, 0}, nullptr);
    else
        Die();  // nothing to throw: it fades where it stands
}

void EnemyNormal::Die() {
    platform::Log::Debug("Enemy Die");
    alive = false;
    tween.Kill();
    platform::Ref<EnemyNormal> self(this);
    tween = platform::Tweens::Float(this, 1, 0, timeFade, [self](float a) {
                if (self && self->Spine()) self->Spine()->SetOpacity(a);
            }).OnComplete([self]() {
        if (!self) return;
        // alive falls at the throw, but disable rises only when the fade is over. With the default
        // 2 second wait and 2 second fade, that is about 4 seconds later.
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

EnemyRagdoll* EnemyNormal::Ragdoll() const {
    return GetComponent<EnemyRagdoll>();
}

EnemySpine* EnemyNormal::Anim() const {
    return dynamic_cast<EnemySpine*>(Spine());
}

void EnemyNormal::Awake() {
    blood = bloodChild.Get(this);
}

void EnemyNormal::OnEnable() {
    // Every event of the figure (its blows) sounds the enemy's attack.
    SpineBase* s = Spine();
    // A non-zero eventListener means the enemy is already subscribed; a second subscription would
    // sound each event twice.
    if (!s || eventListener) return;
    platform::Ref<EnemyNormal> self(this);
    eventListener = s->AddAnimationEvent([self](platform::TrackEntry, const auto&) {
        if (self) SoundManager::PlaySound(self->attackSound, 1);
    });
}

void EnemyNormal::OnDisable() {
    tween.Kill();
    if (SpineBase* s = Spine(); s && eventListener) s->RemoveAnimationEvent(eventListener);
    // Back to 0, so that the next OnEnable subscribes again.
    eventListener = 0;
}

void EnemyNormal::OnDestroy() {
    // Blood left behind where the enemy was hit goes with it.
    platform::ParticleSystem* b = blood.Get();
    if (b && b->transform().parent() != &transform()) platform::Object::Destroy(b->gameObject());
}

SpineBase* EnemyNormal::AddSpine(platform::Object* shown) {
    return shown->AddComponent<EnemySpine>();
}

void EnemyNormal::ReadMore(const platform::JsonValue& json, std::string_view source) {
    platform::Object* self = gameObject();
    // The display has to be built before components can be put on it. If there is none, the
    // animation set and ragdoll are skipped, but the attack, throw and blood are still set up.
    BuildDisplay();
    platform::Object* shown = display.Get(this);
    if (shown) {
        AddCompanion<EnemySpine>(shown, json, "EnemySpine", source);
        // This goes on the display because EnemyRagdoll looks for it there, and only when there is
        // a figure to throw.
        if (!figure.empty()) shown->AddComponent<platform::SkeletonRagdoll>();
    }
    EnemyAttack* attack = Attack();
    if (!attack) attack = self->AddComponent<EnemyAttack>();
    auto it = json.find("attack");
    if (it != json.end()) attack->Read(*it, source);
    if (attack->attackSound.empty()) attack->attackSound = attackSound;
    AddCompanion<EnemyRagdoll>(self, json, "EnemyRagdoll", source);
    if (!bloodEffect.empty()) {
        platform::Object* bloodObject = self->CreateChild("blood");
        bloodObject->transform().localPosition = platform::Vector3(0, 0.8f, 0);
        auto* particles = bloodObject->AddComponent<platform::ParticleSystem>();
        platform::ParticleSetup::Apply(*particles, bloodEffect);
        // The blood waits for Bleed instead of playing as soon as the enemy appears.
        particles->playOnAwake = false;
    }
}
