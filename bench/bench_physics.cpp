// Physics per frame: trigger contacts among a few hundred colliders (some moving), point
// probes, and the ragdoll world with thrown figures and solid colliders; with the heap
// allocations a steady frame makes.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "platform/core/Harness.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/ITrigger2DListener.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Ragdoll.h"
#include "platform/time/Random.h"

using namespace platform;

namespace {

// Swings back and forth along x, so contacts begin and end all the time.
class Swinger : public Cloneable<Swinger> {
public:
    float phase = 0;
    void Update() override {
        phase += 0.05f;
        transform().localPosition.x += (static_cast<int>(phase) % 2 == 0) ? 0.1f : -0.1f;
    }
};

class Counter : public Cloneable<Counter>, public ITrigger2DListener {
public:
    int changes = 0;
    void OnTriggerEnter2D(Collider2D*) override { ++changes; }
    void OnTriggerExit2D(Collider2D*) override { ++changes; }
};

// Colliders spread over a 60 x 20 field: a third triggers, the rest solid; one in six moves.
void Populate(Harness& h, int count) {
    for (int i = 0; i < count; ++i) {
        Object* o = h.scene().Create("c");
        o->transform().localPosition = {Random::Range(-30.f, 30.f), Random::Range(-10.f, 10.f), 0};
        o->layer = i % 4;
        Collider2D* c;
        if (i % 2 == 0) {
            auto* box = o->AddComponent<BoxCollider2D>();
            box->size = {Random::Range(0.5f, 2.f), Random::Range(0.5f, 2.f)};
            o->transform().localRotation = Random::Range(0.f, 90.f);
            c = box;
        } else {
            c = o->AddComponent<CircleCollider2D>();
        }
        c->isTrigger = i % 3 == 0;
        if (i % 6 == 0) o->AddComponent<Swinger>()->phase = Random::Range(0.f, 2.f);
        o->AddComponent<Counter>();
    }
}

void BM_FrameWithTriggerContacts(benchmark::State& state) {
    Harness h;
    Populate(h, static_cast<int>(state.range(0)));
    h.RunFrames(120);  // past Start, and long enough for every list to reach its size
    bench::MeasureAllocations(state, "allocs_per_frame", [&] { h.engine().Frame(Harness::kStep); });
    state.counters["contacts"] = Physics2D::Instance().triggers().contactCount();
}
BENCHMARK(BM_FrameWithTriggerContacts)->Arg(100)->Arg(300);

void BM_OverlapPoint(benchmark::State& state) {
    Harness h;
    Populate(h, 300);
    h.RunFrames(2);
    float x = -30;
    bench::MeasureAllocations(state, "allocs_per_frame", [&] {
        x = x > 30 ? -30 : x + 0.37f;
        benchmark::DoNotOptimize(Physics2D::OverlapPoint({x, 0.5f}, 1 << 2));
    });
}
BENCHMARK(BM_OverlapPoint);

RagdollPart Part(const char* name, const char* parent, Vector2 size, Vector2 position,
                 Vector2 anchor) {
    RagdollPart p;
    p.name = name;
    p.parent = parent;
    p.size = size;
    p.position = position;
    p.anchor = anchor;
    return p;
}

void BM_FrameWithThrownFigures(benchmark::State& state) {
    Harness h;
    Physics2D::SetGravity({0, 0});  // they drift for ever: every body stays awake
    Physics2D::SetGroundEnabled(false);
    for (int i = 0; i < 100; ++i) {
        Object* o = h.scene().Create("tower");
        o->transform().localPosition = {i * 3.f, -20.f, 0};
        o->AddComponent<BoxCollider2D>()->size = {1, 6};
    }
    for (int i = 0; i < state.range(0); ++i) {
        Object* o = h.scene().Create("figure");
        o->transform().localPosition = {i * 2.f, 0, 0};
        auto* r = o->AddComponent<Ragdoll>();
        r->description.parts = {Part("torso", "", {0.4f, 0.8f}, {0, 0.4f}, {}),
                                Part("head", "torso", {0.3f, 0.3f}, {0, 0.95f}, {0, 0.8f}),
                                Part("legL", "torso", {0.15f, 0.6f}, {-0.1f, -0.3f}, {-0.1f, 0}),
                                Part("legR", "torso", {0.15f, 0.6f}, {0.1f, -0.3f}, {0.1f, 0})};
        r->restTimeout = 1e9f;
        r->Begin();
        r->AddAccelerationPush({30, 10});
    }
    h.RunFrames(10);
    bench::MeasureAllocations(state, "allocs_per_frame", [&] { h.engine().Frame(Harness::kStep); });
}
BENCHMARK(BM_FrameWithThrownFigures)->Arg(1)->Arg(8);

}  // namespace

BENCHMARK_MAIN();
