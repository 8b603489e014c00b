// The tween engine's frame cost: 500 running tweens (moves and floats) advanced one frame,
// and the churn of tweens made and finished every frame. A counting operator new reports the
// allocations made inside the measured frames; in the steady state it must be 0.
#include <benchmark/benchmark.h>

#include <vector>

#include "../tests/support/CountingAllocator.h"
#include "platform/core/Engine.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

using namespace platform;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Runs frames inside the measured loop with allocation counting on.
void MeasureFrames(benchmark::State& state, Engine& engine) {
    long allocations = 0;
    for (auto _ : state)
        allocations += alloc_count::During([&] { engine.Frame(kFrame); });
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

void BM_Advance500Tweens(benchmark::State& state) {
    Engine engine;
    Tweens::SetCapacity(600, 16);
    const Ease eases[] = {Ease::OutQuad, Ease::InOutSine, Ease::OutBack, Ease::OutBounce,
                          Ease::Linear};
    std::vector<float> values(250);
    for (int i = 0; i < 250; ++i) {
        Object* o = engine.ActiveScene().Create("mover");
        // Endless yoyo loops, so every tween runs for the whole measurement.
        Tween move = i % 2 ? Tweens::Move(o->transform(), {float(i), 5, 0}, 1.7f)
                           : Tweens::LocalMoveX(o->transform(), float(i), 1.3f);
        move.SetEase(eases[i % 5]).SetLoops(-1, LoopType::Yoyo);
        Tweens::Float(o, 0, 1, 1.1f, [&values, i](float v) { values[i] = v; })
            .SetEase(eases[(i + 2) % 5])
            .SetLoops(-1, LoopType::Yoyo);
    }
    for (int i = 0; i < 3; ++i)
        engine.Frame(kFrame);  // past the start-up of every tween
    MeasureFrames(state, engine);
    state.counters["tweens"] = Tweens::ActiveCount();
    benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_Advance500Tweens);

// 50 short tweens and a delayed call made every frame, finishing a few frames later.
void BM_TweenChurn(benchmark::State& state) {
    Engine engine;
    Tweens::SetCapacity(600, 16);
    std::vector<Object*> objects;
    for (int i = 0; i < 50; ++i)
        objects.push_back(engine.ActiveScene().Create("o"));
    float sink = 0;
    auto spawn = [&] {
        for (Object* o : objects)
            Tweens::LocalMoveY(o->transform(), sink, 0.05f);
        Tweens::DelayedCall(0.05f, [&sink] { sink += 1; });
    };
    engine.AddStep(Phase::Update, spawn);
    for (int i = 0; i < 30; ++i)
        engine.Frame(kFrame);  // reach the steady state
    MeasureFrames(state, engine);
    state.counters["tweens"] = Tweens::ActiveCount();
}
BENCHMARK(BM_TweenChurn);

}  // namespace

BENCHMARK_MAIN();
