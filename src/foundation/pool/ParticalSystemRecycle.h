#pragma once
// Removes a finished particle effect: when the particle system on its object reports that it
// has stopped (emission over and the last particle gone) and `aceptCallback` is on, the object
// is destroyed. A blood effect detached from its enemy cleans itself up this way.
// The recycler takes over the system's stopped notice (ParticleSystem::onStopped).

#include "platform/core/Component.h"

class ParticalSystemRecycle : public platform::Cloneable<ParticalSystemRecycle> {
public:
    bool aceptCallback = true;

    void SetAceptCodition(bool accept) { aceptCallback = accept; }
    // What the particle system's stopped notice runs.
    void OnParticleSystemStopped();

    void Awake() override;
    void Start() override;

private:
    // False when its object has no particle system.
    bool ListenToParticleSystem();
};
