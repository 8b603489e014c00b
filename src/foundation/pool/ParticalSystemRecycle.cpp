#include "foundation/pool/ParticalSystemRecycle.h"

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/render/ParticleSystem.h"
#include "platform/system/Log.h"

void ParticalSystemRecycle::Awake() {
    ListenToParticleSystem();
}

// Again before the first frame: a builder may add the particle system after the recycler.
void ParticalSystemRecycle::Start() {
    if (!ListenToParticleSystem())
        platform::Log::Warning(fmt::format(
            "[ParticalSystemRecycle] {} has no particle system to wait for", gameObject()->name));
}

bool ParticalSystemRecycle::ListenToParticleSystem() {
    auto* particles = GetComponent<platform::ParticleSystem>();
    if (!particles) return false;
    // Held weakly: the notice may outlive this component.
    particles->onStopped = [self = platform::Ref<ParticalSystemRecycle>(this)] {
        if (self) self->OnParticleSystemStopped();
    };
    return true;
}

void ParticalSystemRecycle::OnParticleSystemStopped() {
    if (aceptCallback) platform::Object::Destroy(gameObject());
}
