#pragma once
// ParticleGraphic: draws the ParticleSystem on the same object as a screen element inside a
// canvas (a celebration over a result screen), in hierarchy order with the canvas's sorting,
// tinted by its colour and the canvas groups' alpha. The system then moves in the element's
// own units (canvas units) and no longer draws in the world. It never takes presses.

#include "platform/core/ChildRef.h"
#include "platform/screen/Graphic.h"

namespace platform {

class ParticleSystem;

class ParticleGraphic : public Cloneable<ParticleGraphic, Graphic> {
public:
    ParticleGraphic() { raycastTarget = false; }
    ParticleGraphic(const ParticleGraphic& other);

    ParticleSystem* system() const { return system_.Get(this); }

    void Awake() override;
    void Draw(GraphicDrawContext& context) override;

private:
    ChildRef<ParticleSystem> system_{""};
};

}  // namespace platform
