#pragma once
// HeroMove: the hero's drop onto a floor. He appears a little above his landing point, falls
// onto it, lands with a puff of smoke, plays his landing, and then the caller goes on. Every
// placement of the hero on a floor goes through it.
//
// The smoke is the child "smoke" of the hero; when the hero's template has none, one is made
// from the "effects/smoke" set-up when the component wakes.

#include <functional>

#include "platform/core/ChildRef.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/ParticleSystem.h"
#include "ui/common/RunningTween.h"

class HeroMain;

class HeroMove : public platform::Cloneable<HeroMove> {
public:
    float speed = 4;                        // world units per second
    platform::Vector3 distanDown{0, 2, 0};  // where the drop starts, relative to its end
    platform::ChildRef<platform::ParticleSystem> smoke{"smoke"};

    HeroMove() = default;
    // A copy keeps the authored fields; its hero and drop are its own.
    HeroMove(const HeroMove& other)
        : Cloneable(other), speed(other.speed), distanDown(other.distanDown), smoke(other.smoke) {}

    void Init(HeroMain* hero_) { hero = hero_; }
    // Drops the hero onto the world point; `callback` (may be empty) once he has landed and
    // played his landing.
    void DropTarget(platform::Vector3 positionTo, std::function<void()> callback);
    // Seconds the fall takes.
    float DropSeconds() const;

    void Awake() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("speed", speed);
    }

private:
    void BuildSmoke();
    void Land(const std::function<void()>& callback);

    platform::Ref<HeroMain> hero;
    Vesko::Engine::UI::RunningTween tween;
};
