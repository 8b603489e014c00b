#pragma once
// ParticleSystem: burst and looping emitters for hits, blood, smoke, dust and sparkles.
// Playing emits `burstCount` particles at once (again at each loop) and `rateOverTime` per
// second for `duration` seconds (forever when looping). Each particle flies from the emitter
// with a speed and a direction within `spread` of `direction`, under gravity and drag, and
// changes size and colour from start to end over its lifetime. After Stop (or the end of a
// non-looping duration) the live particles finish; then `onStopped` runs once.
// Particles live in storage reserved for `maxParticles`, so playing allocates nothing.
// A system on a screen element is drawn by the element's ParticleGraphic instead of in the
// world; it then moves in the element's own units (canvas units).

#include <functional>
#include <vector>

#include "platform/core/OwnCallback.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace platform {

enum class ParticleShape { Circle, Square };
enum class SimulationSpace { World, Local };

// A range to draw from uniformly; min == max gives a constant.
struct FloatRange {
    float min = 0, max = 0;
    constexpr FloatRange() = default;
    constexpr FloatRange(float v) : min(v), max(v) {}
    constexpr FloatRange(float lo, float hi) : min(lo), max(hi) {}
};

class ParticleSystem : public Cloneable<ParticleSystem, Renderer> {
public:
    // Emission
    float duration = 1;  // seconds of emission per cycle
    bool looping = false;
    bool playOnAwake = true;
    float rateOverTime = 10;  // particles per second
    int burstCount = 0;       // particles at the start of each cycle
    int maxParticles = 200;
    Vector2 emitterSize;  // particles start anywhere in this box around the emitter (local units)
    SimulationSpace simulationSpace = SimulationSpace::World;

    // Particles
    FloatRange startLifetime{1};
    FloatRange startSpeed{2};
    float direction = 90;  // degrees, counter-clockwise from +x (90 is up)
    float spread = 360;    // degrees of the cone around `direction`
    Vector2 gravity;       // world units per second squared
    float drag = 0;        // share of speed lost per second
    FloatRange startSize{0.2f};
    float endSizeFactor = 0;  // end size = start size x this
    Color startColor = Color::White();
    Color endColor{1, 1, 1, 0};
    // Each particle takes one of these at birth, multiplied with the start-to-end blend
    // (confetti of several colours from one system); empty: white.
    std::vector<Color> palette;
    FloatRange startRotation{0};    // degrees
    FloatRange angularVelocity{0};  // degrees per second
    Sprite sprite;                  // empty: the shape below
    ParticleShape shape = ParticleShape::Circle;

    // Set by whoever listens to this very effect; a copy starts without it.
    OwnCallback onStopped;

    void Play();
    // Stops emitting; live particles finish unless `clear`.
    void Stop(bool clear = false);
    void Clear();
    // Emits particles now, playing or not.
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    void Start() override;
    void Update() override;
    void Submit(DrawList& list, const RenderView& view) override;

    // Adds the live particles to `list`: `toSpace` takes the system's space (its object's
    // local units, or the world) into the draw space; `tint` multiplies every colour; nothing
    // is drawn inside `hole` when one is given.
    void AppendQuads(DrawList& list, const DrawState& state, const Affine& toSpace, Color tint,
                     const Rect* hole = nullptr) const;
    // Set by a ParticleGraphic on the same object, which draws the system on its canvas.
    void SetDrawnOnCanvas(bool onCanvas) { drawnOnCanvas_ = onCanvas; }

private:
    struct Particle {
        Vector2 position, velocity;
        float age = 0, lifetime = 1, size = 1, rotation = 0, spin = 0;
        Color tint = Color::White();
    };
    void Simulate(float dt);

    std::vector<Particle> particles_;
    bool playing_ = false, emitting_ = false, everPlayed_ = false, drawnOnCanvas_ = false;
    float cycleTime_ = 0, emitCarry_ = 0;
};

}  // namespace platform
