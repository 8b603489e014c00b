#include "level/HeroMove.h"

#include "level/HeroMain.h"
#include "platform/core/Object.h"
#include "platform/render/ParticleSetup.h"
#include "platform/tween/Tweens.h"

void HeroMove::Awake() {
    if (!hero) Init(GetComponent<HeroMain>());
    BuildSmoke();
}

void HeroMove::BuildSmoke() {
    if (smoke.Get(this)) return;
    platform::Object* puff = gameObject()->CreateChild(smoke.path());
    auto* particles = puff->AddComponent<platform::ParticleSystem>();
    platform::ParticleSetup::Apply(*particles, "effects/smoke");
    particles->playOnAwake = false;
    particles->sortingOrder = 40;
}

float HeroMove::DropSeconds() const {
    // A speed of 0 or less would never land: the hero is then put down at once.
    return speed > 0 ? distanDown.Magnitude() / speed : 0.f;
}

void HeroMove::DropTarget(platform::Vector3 positionTo, std::function<void()> callback) {
    HeroMain* h = hero.Get();
    if (!h) {
        if (callback) callback();
        return;
    }
    h->SetUpStatus(HeroMain::Status::SELECT);
    h->SetUpDrop();
    // Relative to the floor he now stands on, so he falls with it if it moves.
    platform::Transform* parent = transform().parent();
    platform::Vector3 p = parent ? positionTo - parent->GetPosition() : positionTo;
    transform().localPosition = p + distanDown;
    tween.Kill();
    platform::Ref<HeroMove> self(this);
    tween = platform::Tweens::LocalMove(transform(), p, DropSeconds())
                .OnComplete([self, callback = std::move(callback)]() {
                    if (self) self->Land(callback);
                });
}

void HeroMove::Land(const std::function<void()>& callback) {
    if (platform::ParticleSystem* puff = smoke.Get(this)) puff->Play();
    HeroMain* h = hero.Get();
    if (!h) {
        if (callback) callback();
        return;
    }
    // Taken over while he fell (his floor set him to work, the level ended): the landing must
    // not undo that, so it ends with the smoke.
    if (h->STTHero() != HeroMain::Status::SELECT) return;
    h->SetUpDropEnd(callback);
}

void HeroMove::OnDisable() {
    tween.Kill();
}
