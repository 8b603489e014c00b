/*
 * Runs particle systems in a headless scene and checks them by particle count, by the stopped
 * callback and by the colour of rendered pixels. AddSystem gives each test a quiet system that
 * emits nothing over time, and the test then sets the burst, rate, lifetime or space it is about
 * before calling Play. Time moves on only through the harness, so expected counts and positions
 * follow from rates, lifetimes and gravity. The stopped callbacks share one counter in the
 * fixture, which has to be reset when several systems are tried in turn.
 */
#include "platform/render/ParticleSystem.h"

#include "RenderFixture.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/time/Random.h"

namespace platform::testing {
namespace {

class ParticleSystemTest : public RenderFixture {
protected:
    ParticleSystem* AddSystem(bool playOnAwake = false) {
        Object* o = harness_.scene().Create("particles");
        auto* p = o->AddComponent<ParticleSystem>();
        p->playOnAwake = playOnAwake;
        // With no steady emission, particles come only from the burst, rate or Emit call that a
        // test sets up.
        p->rateOverTime = 0;
        // Equal start and end colours keep a particle plain red throughout its life, so a pixel
        // probe does not depend on its age.
        p->startColor = p->endColor = kRed;
        p->onStopped = [this] { ++stopped_; };
        return p;
    }
    int stopped_ = 0;
};

TEST_F(ParticleSystemTest, BurstEmitsAtOnceAndIsDrawn) {
    ParticleSystem* p = AddSystem();
    p->burstCount = 12;
    // Zero speed keeps the particles on the emitter, and an end size factor of 1 stops them
    // changing size: 0.3 units stay 30 pixels, covering 85..115.
    p->startSpeed = 0;
    p->startSize = 0.3f;
    p->endSizeFactor = 1;
    p->shape = ParticleShape::Square;
    p->Play();
    EXPECT_TRUE(p->isPlaying());
    // No frame has run yet, so the burst must come from Play itself.
    EXPECT_EQ(p->particleCount(), 12);
    FrameCapture shot = Capture();
    EXPECT_TRUE(shot.IsNear(100, 100, kRed));  // all at the emitter, 30 px squares
    EXPECT_TRUE(shot.IsNear(120, 100, kBlack));
}

// How many particles a frame emits follows the frames; the draws that decide a seeded game
// must not, or a seeded run would not repeat.
TEST_F(ParticleSystemTest, EmittingLeavesTheGamesDrawsAsTheyWere) {
    Random::InitState(42);
    // The first draw after seeding is taken as the reference, then the same seed is set again. If
    // emission used this generator, the draw at the end would be a later one in the sequence.
    const uint32_t expected = Random::NextRaw();
    Random::InitState(42);
    ParticleSystem* p = AddSystem();
    p->burstCount = 20;
    p->rateOverTime = 30;
    p->looping = true;
    p->startSpeed = FloatRange{1, 3};
    p->Play();
    harness_.RunFor(0.5);
    // More than the burst of 20 proves that emission over time also ran; otherwise the comparison
    // below could pass without testing it.
    ASSERT_GT(p->particleCount(), 20);
    EXPECT_EQ(Random::NextRaw(), expected);
}

TEST_F(ParticleSystemTest, EmitsAtItsRateUpToItsCapacity) {
    ParticleSystem* p = AddSystem();
    p->rateOverTime = 30;
    p->looping = true;
    // Longer than the two seconds simulated, so no particle dies and the count equals the number
    // emitted.
    p->startLifetime = 10;
    p->Play();
    harness_.RunFor(1);
    // One particle either way allows for where the frame boundaries fall.
    EXPECT_NEAR(p->particleCount(), 30, 1);
    p->maxParticles = 40;
    harness_.RunFor(1);
    // Another second at 30 would bring the total to about 60, so the cap of 40 has to hold it
    // back.
    EXPECT_EQ(p->particleCount(), 40);
}

TEST_F(ParticleSystemTest, ACopyDoesNotCallTheOriginalsStoppedCallback) {
    ParticleSystem* original = AddSystem();
    original->burstCount = 1;
    original->startLifetime = 0.1f;
    original->duration = 0.1f;
    ParticleSystem* copy = Instantiate(original);
    ASSERT_NE(copy, nullptr);
    copy->Play();
    harness_.RunFor(1);
    // Confirms that the copy did run to its end, without which a count of 0 would prove nothing.
    EXPECT_FALSE(copy->isPlaying());
    EXPECT_EQ(stopped_, 0) << "the stopped callback stays with the effect it was set on";
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsOnTheFirstFrame) {
    ParticleSystem* idle = AddSystem(false);
    idle->burstCount = 3;
    ParticleSystem* eager = AddSystem(true);
    eager->burstCount = 3;
    harness_.RunFrames(1);
    EXPECT_FALSE(idle->isPlaying());
    EXPECT_EQ(eager->particleCount(), 3);
}

TEST_F(ParticleSystemTest, StoppedCallbackRunsOnceWhenTheLastParticleDies) {
    struct Case {
        const char* name;
        bool looping;
        bool stopAfterStart;
        bool clear;
        double expectedStopWithin;  // seconds after play (or after Stop)
    } cases[] = {
        {"one-shot burst", false, false, false, 0.5 + 0.5},  // duration 0.5, lifetime 0.5
        {"looping, stopped", true, true, false, 0.5},
        {"looping, stopped and cleared", true, true, true, 1.0 / 30},
    };
    for (const Case& c : cases) {
        // The counter belongs to the fixture and still holds the previous case's stop.
        stopped_ = 0;
        ParticleSystem* p = AddSystem();
        p->looping = c.looping;
        p->duration = 0.5f;
        p->burstCount = 5;
        p->startLifetime = 0.5f;
        p->Play();
        if (c.stopAfterStart) {
            harness_.RunFor(2);  // a looping system keeps going
            EXPECT_TRUE(p->isPlaying()) << c.name;
            EXPECT_EQ(stopped_, 0) << c.name;
            // Without clearing, the living particles last up to their 0.5 s lifetime; with
            // clearing they go at once, hence the much shorter limit in the third case.
            p->Stop(c.clear);
            EXPECT_FALSE(p->isEmitting()) << c.name;
        }
        // The extra 1/60 s leaves room for a stop that falls just after the limit because time
        // moves in frames.
        harness_.RunFor(c.expectedStopWithin + 1.0 / 60);
        EXPECT_FALSE(p->isPlaying()) << c.name;
        EXPECT_EQ(stopped_, 1) << c.name;
        harness_.RunFor(1);
        EXPECT_EQ(stopped_, 1) << c.name;
        // Removes the finished system so that the next case runs with its own system alone.
        Object::DestroyImmediate(p->gameObject());
    }
}

TEST_F(ParticleSystemTest, GravityAndSpaceDecideWhereParticlesGo) {
    ParticleSystem* world = AddSystem();
    world->burstCount = 1;
    world->startSpeed = 0;
    world->gravity = {0, -10};
    world->startLifetime = 5;
    world->startSize = 0.2f;
    world->endSizeFactor = 1;
    world->shape = ParticleShape::Square;
    world->Play();
    // Half of 10 times 0.3 squared is 0.45, which is 45 pixels below the start.
    harness_.RunFor(0.3);                             // fallen about 0.45 units
    world->transform().localPosition = {0.5f, 0, 0};  // a world-space particle stays behind
    FrameCapture shot = Capture();
    auto [x, y] = PixelOf({0, -0.45f, 0});
    EXPECT_TRUE(shot.IsNear(x, y, kRed));
    // The particle is 20 pixels wide and now about 45 below, so its starting point must be clear
    // again.
    auto [sx, sy] = PixelOf({0, 0, 0});
    EXPECT_TRUE(shot.IsNear(sx, sy, kBlack));

    world->Clear();
    world->simulationSpace = SimulationSpace::Local;
    world->gravity = {};
    // Emitted while the emitter is at (0.5, 0) and without gravity or speed, so if it ignored the
    // move below it would stay there and the probe would find black.
    world->Emit(1);
    world->transform().localPosition = {-0.5f, 0.5f, 0};  // a local particle moves with it
    shot = Capture();
    auto [lx, ly] = PixelOf({-0.5f, 0.5f, 0});
    EXPECT_TRUE(shot.IsNear(lx, ly, kRed));
}

}  // namespace
}  // namespace platform::testing
