/*
 * Spawns, moves and draws the particles of one emitter. Play opens a cycle; each Update adds what
 * is due through Emit, then Simulate ages and moves everything, and AppendQuads turns the live
 * particles into quads for Submit or a canvas. Two flags carry the state: emitting_ while new
 * particles are due, playing_ until the last one has died.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/time/Random.h"
#include "platform/time/Time.h"

namespace platform {

namespace {
float Draw(const FloatRange& r) {
    return r.min == r.max ? r.min : Random::LooksRange(r.min, r.max);
}
}  // namespace

void ParticleSystem::Start() {
    // everPlayed_ keeps a system already played by hand from being started again here.
    if (playOnAwake && !everPlayed_) Play();
}

void ParticleSystem::Play() {
    everPlayed_ = true;
    particles_.reserve(static_cast<size_t>(std::max(maxParticles, 0)));
    // A call during emission changes nothing in the running cycle. After Stop, with particles
    // still alive, it opens a new cycle beside them.
    if (emitting_) return;
    playing_ = emitting_ = true;
    cycleTime_ = 0;
    emitCarry_ = 0;
    Emit(burstCount);
}

void ParticleSystem::Stop(bool clear) {
    emitting_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::Emit(int count) {
    Affine world = transform().LocalToWorld();
    bool local = simulationSpace == SimulationSpace::Local;
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Particle p;
        Vector2 offset{(Random::LooksValue() - 0.5f) * emitterSize.x,
                       (Random::LooksValue() - 0.5f) * emitterSize.y};
        // With direction 90 and spread 360, a drawn value of 0.25 gives 90 - 0.25 * 360 = 0
        // degrees, straight along +x.
        float angle = (direction + (Random::LooksValue() - 0.5f) * spread) * Mathf::Deg2Rad;
        Vector2 dir{std::cos(angle), std::sin(angle)};
        float speed = Draw(startSpeed);
        // A local particle keeps local coordinates and follows the object when drawn; a world one
        // is converted once, at birth, so later moves of the emitter leave it behind.
        if (local) {
            p.position = offset;
            p.velocity = dir * speed;
        } else {
            Vector3 at = world.Apply(Vector3{offset});
            p.position = {at.x, at.y};
            p.velocity = world.ApplyVector(dir) * speed;
        }
        // The floor keeps the age / lifetime division in AppendQuads away from zero.
        p.lifetime = std::max(Draw(startLifetime), 1e-3f);
        p.size = Draw(startSize);
        p.rotation = Draw(startRotation);
        p.spin = Draw(angularVelocity);
        if (!palette.empty())
            p.tint = palette[Random::LooksRange(0, static_cast<int>(palette.size()))];
        particles_.push_back(p);
        // Set here too, so that a bare Emit without Play also ends in onStopped.
        playing_ = true;
    }
}

void ParticleSystem::Update() {
    float dt = Time::deltaTime();
    if (emitting_) {
        cycleTime_ += dt;
        if (rateOverTime > 0) {
            // The fraction carries over: at 10 per second and dt 0.25, 2.5 emits 2 and keeps 0.5,
            // so the next frame emits 3.
            emitCarry_ += rateOverTime * dt;
            int n = static_cast<int>(emitCarry_);
            emitCarry_ -= n;
            Emit(n);
        }
        if (cycleTime_ >= duration) {
            if (looping && duration > 0) {
                cycleTime_ = std::fmod(cycleTime_, duration);
                Emit(burstCount);
            } else {
                emitting_ = false;
            }
        }
    }
    Simulate(dt);
    if (playing_ && !emitting_ && particles_.empty()) {
        // Cleared before the callback, so a Play called from inside it stays in force.
        playing_ = false;
        if (onStopped) onStopped();
    }
}

void ParticleSystem::Simulate(float dt) {
    // Drag 2 with dt 0.25 keeps half the velocity; the clamp stops a long frame from reversing it.
    float keep = drag > 0 ? std::max(0.f, 1 - drag * dt) : 1.f;
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // Order matters only for drawing, and particles of one system look alike.
            p = particles_.back();
            particles_.pop_back();
            // i stays put, because the slot now holds the former last particle, not yet simulated.
            continue;
        }
        p.velocity += gravity * dt;
        p.velocity = p.velocity * keep;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
        ++i;
    }
}

void ParticleSystem::Submit(DrawList& list, const RenderView&) {
    if (particles_.empty() || drawnOnCanvas_ || !ShouldDraw()) return;
    Affine world = transform().LocalToWorld();
    bool local = simulationSpace == SimulationSpace::Local;
    // World-space particles already hold world positions, hence the identity transform.
    AppendQuads(list, WorldState(world.tz), local ? world : Affine{}, material.color);
}

void ParticleSystem::AppendQuads(DrawList& list, const DrawState& state, const Affine& toSpace,
                                 Color tint, const Rect* hole) const {
    QuadDesc q;
    q.texture = sprite                           ? sprite.texture
                : shape == ParticleShape::Circle ? kCircleTexture
                                                 : kNoTexture;
    q.uv = sprite ? sprite.uv() : Rect{0, 0, 1, 1};
    for (const Particle& p : particles_) {
        float t = p.age / p.lifetime;
        float size = p.size * Mathf::Lerp(1, endSizeFactor, t);
        if (size <= 0) continue;
        q.color = Color::Lerp(startColor, endColor, t) * p.tint * tint;
        if (q.color.a <= 0) continue;
        Affine placed = QuadTransform(
            {p.position.x - size * 0.5f, p.position.y - size * 0.5f, size, size}, p.rotation);
        q.transform = toSpace * placed;
        if (hole)
            list.AddQuadWithHole(state, q, *hole);
        else
            list.AddQuad(state, q);
    }
}

}  // namespace platform
