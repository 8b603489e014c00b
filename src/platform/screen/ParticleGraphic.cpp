/*
 * Draws a particle system as a canvas element: Awake switches it to canvas drawing, and Draw
 * appends its quads with the graphic's tint, transform and hole.
 */
#include "platform/screen/ParticleGraphic.h"

#include "platform/render/ParticleSystem.h"

namespace platform {

// A copy finds its own system.
ParticleGraphic::ParticleGraphic(const ParticleGraphic& other) : Cloneable(other) {}

void ParticleGraphic::Awake() {
    Graphic::Awake();
    if (ParticleSystem* particles = system()) {
        particles->SetDrawnOnCanvas(true);
        // Draw maps particles through toSpace, which starts from the element's local units, so
        // they must be simulated in those.
        particles->simulationSpace = SimulationSpace::Local;
    }
}

void ParticleGraphic::Draw(GraphicDrawContext& ctx) {
    ParticleSystem* particles = system();
    if (!particles || particles->IsDestroying() || particles->particleCount() == 0) return;
    Color tint = FinalColor(ctx.alpha);
    if (tint.a <= 0) return;
    particles->AppendQuads(ctx.list, ctx.state, ctx.toSpace, tint,
                           ctx.hasHole ? &ctx.hole : nullptr);
}

}  // namespace platform
