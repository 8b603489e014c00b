// One frame of a busy screen: 200 sprites of 64 pixels (a quarter of them turned, turning a
// little every frame) and 50 outlined text labels on a 540 x 960 portrait screen; drawn with the
// software renderer offscreen, and built with the null backend as a headless run does.
// "allocs" counts heap allocations per frame (steady frames should make none).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Sprites.h"
#include "platform/render/TextRenderer.h"
#include "platform/system/Log.h"

namespace {

using namespace platform;

// The scene of the benchmark in an engine of its own.
struct BusyScreen {
    Engine engine;
    std::vector<SpriteRenderer*> turned;

    BusyScreen() {
        Log::SetConsoleLevel(LogLevel::Warning);
        RenderSystem& rs = engine.GetService<RenderSystem>();
        rs.SetScreenSize(540, 960);
        Scene& scene = engine.ActiveScene();
        Object* cam = scene.Create("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<Camera>()->orthographicSize = 4.8f;  // 100 pixels per unit

        // Pixels per unit chosen so every picture is 64 screen pixels wide.
        const char* pictures[] = {"sprites/demo/coin", "sprites/demo/hero_head",
                                  "sprites/demo/tower_block"};
        const float natural[] = {96, 128, 128};
        for (int i = 0; i < 200; ++i) {
            Object* o = scene.Create("sprite");
            o->transform().localPosition = {-2.4f + (i % 10) * 0.53f, -4.4f + (i / 10) * 0.44f, 0};
            auto* r = o->AddComponent<SpriteRenderer>();
            r->sprite = Sprites::Load(pictures[i % 3], natural[i % 3] / 0.64f);
            r->sortingOrder = i % 7;
            if (i % 4 == 0) {
                o->transform().localRotation = static_cast<float>(i);
                turned.push_back(r);
            }
        }
        for (int i = 0; i < 50; ++i) {
            Object* o = scene.Create("label");
            o->transform().localPosition = {-2.2f + (i % 5) * 1.1f, -4.2f + (i / 5) * 0.9f, 0};
            auto* t = o->AddComponent<TextRenderer>();
            t->text = std::to_string(100 + i * 37);
            t->fontSize = 0.3f;
            t->outlineWidth = 0.03f;
            t->sortingOrder = 10;
        }
        engine.Frame(1.0 / 60);  // wake the components
    }

    void Turn() {
        for (SpriteRenderer* r : turned)
            r->transform().localRotation += 0.5f;
    }
};

void BM_RenderFrameSoftware(benchmark::State& state) {
    BusyScreen screen;
    RenderSystem& rs = screen.engine.GetService<RenderSystem>();
    auto backend = SdlRenderer::CreateOffscreen(540, 960);
    if (!backend) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    // Warm the caches: pictures rasterised, text rasterised, lists grown.
    for (int i = 0; i < 3; ++i)
        backend->Draw(rs.BuildFrame(), rs.CurrentView());
    long allocations = 0;
    for (auto _ : state) {
        screen.Turn();
        long before = bench::allocations.load();
        backend->Draw(rs.BuildFrame(), rs.CurrentView());
        allocations += bench::allocations.load() - before;
    }
    state.counters["items"] = static_cast<double>(rs.lastFrame().size());
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RenderFrameSoftware)->Unit(benchmark::kMillisecond);

void BM_RenderFrameNull(benchmark::State& state) {
    BusyScreen screen;
    for (int i = 0; i < 3; ++i)
        screen.engine.Frame(1.0 / 60);
    long allocations = 0;
    for (auto _ : state) {
        screen.Turn();
        long before = bench::allocations.load();
        screen.engine.Frame(1.0 / 60);
        allocations += bench::allocations.load() - before;
    }
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RenderFrameNull)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
