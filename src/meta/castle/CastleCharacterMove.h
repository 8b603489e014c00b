#pragma once
// CastleCharacterMove: the drop of a castle character onto a point. It starts `distanDown`
// above the point, falls there at `speed` with the drop animation, lands with a puff of smoke,
// the landing sound and the landing animation, and then calls back (once).

#include <functional>
#include <string>

#include "platform/core/ChildRef.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/ParticleSystem.h"
#include "ui/common/RunningTween.h"

class SpineBase;

class CastleCharacterMove : public platform::Cloneable<CastleCharacterMove> {
public:
    // ---- authored ----
    float speed = 4;                        // world units per second
    platform::Vector3 distanDown{0, 2, 0};  // where the drop starts, above the target
    std::string animDrop = "drop";
    std::string animDropEnd = "drop_end";
    std::string soundDrop = "sounds/drop_end";
    platform::ChildRef<platform::ParticleSystem> smoke{"smoke"};
    platform::ChildRef<SpineBase> spine{"display"};

    // ---- run time ----
    Vesko::Engine::UI::RunningTween tween;

    // Drops to the world point `target`; `callback` (may be empty) after the landing.
    void DropTarget(platform::Vector3 target, std::function<void()> callback);
    // Stops a drop under way (its callback never runs).
    void Stop() { tween.Kill(); }

    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    void Land(std::function<void()> callback);
};
