// Skeletal animation cost per frame: 50 figures of 20 bones and 20 slots, each playing a
// looping animation, advanced one frame through the engine and their draw lists produced;
// then the same figures drawn by their renderers through the whole render pass (null backend).
// A counting operator new reports what a steady frame allocates (it should be nothing).
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <optional>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "platform/core/Harness.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonRenderer.h"
#include "platform/system/Assets.h"

using namespace platform;

namespace {

constexpr int kFigures = 50;
constexpr int kBones = 20;

// A root, then limbs of four bones each hanging off it; one slot per bone; every bone
// rotates along a Bézier curve, every other one also moves, a few slots change colour.
std::string FigureJson() {
    std::string bones = R"({ "name": "b0" })";
    std::string slots, skin, timelines, colours;
    for (int i = 1; i < kBones; ++i) {
        int parent = (i - 1) % 4 == 0 ? 0 : i - 1;
        bones += fmt::format(R"(, {{ "name": "b{}", "parent": "b{}", "x": 0.3, "rotation": {} }})",
                             i, parent, (i * 37) % 360);
    }
    for (int i = 0; i < kBones; ++i) {
        if (i) {
            slots += ", ";
            skin += ", ";
            timelines += ", ";
        }
        slots += fmt::format(R"({{ "name": "s{0}", "bone": "b{0}", "attachment": "part" }})", i);
        skin +=
            fmt::format(R"("s{}": {{ "part": {{ "x": 0.15, "width": 0.3, "height": 0.1 }} }})", i);
        timelines += fmt::format(R"("b{}": {{ "rotate": [
            {{ "time": 0, "angle": 0, "curve": [0.42, 0, 0.58, 1] }},
            {{ "time": 0.5, "angle": {}, "curve": [0.42, 0, 0.58, 1] }},
            {{ "time": 1, "angle": 0 }} ])",
                                 i, 10 + i);
        if (i % 2)
            timelines +=
                R"(, "translate": [ { "time": 0, "x": 0 }, { "time": 0.5, "x": 0.05 }, { "time": 1, "x": 0 } ])";
        timelines += " }";
        if (i % 5 == 0) {
            if (!colours.empty()) colours += ", ";
            colours += fmt::format(
                R"("s{}": {{ "color": [ {{ "time": 0, "color": "ffffffff" }}, {{ "time": 1, "color": "ff8080ff" }} ] }})",
                i);
        }
    }
    return fmt::format(R"({{ "bones": [ {} ], "slots": [ {} ], "skins": {{ "default": {{ {} }} }},
        "animations": {{ "move": {{ "bones": {{ {} }}, "slots": {{ {} }},
            "events": [ {{ "time": 0.5, "name": "beat" }} ] }} }} }})",
                       bones, slots, skin, timelines, colours);
}

void BM_FiftyFiguresOneFrame(benchmark::State& state) {
    long long atStart = bench::allocations.load();
    std::string json = FigureJson();
    Assets::SetReader([&](const std::string&) -> std::optional<std::string> { return json; });
    Harness h;
    std::vector<SkeletonAnimation*> figures;
    std::vector<std::vector<SkeletonDrawItem>> lists(kFigures);
    int beats = 0;
    for (int i = 0; i < kFigures; ++i) {
        Object* o = h.scene().Create("figure");
        o->transform().localPosition = {i * 0.5f, 0, 0};
        auto* figure = o->AddComponent<SkeletonAnimation>();
        figure->skeletonName = "bench";
        TrackEntry entry = figure->SetAnimation(0, "move", true);
        entry.SetTrackTime(i * 0.02f);
        entry.SetEvent([&](TrackEntry, const SkeletonEvent&) { ++beats; });
        entry.SetComplete([&](TrackEntry) { ++beats; });
        figures.push_back(figure);
    }
    auto frame = [&] {
        h.RunFrames(1);
        for (int i = 0; i < kFigures; ++i)
            figures[i]->BuildDrawList(lists[i]);
    };
    for (int i = 0; i < 120; ++i)
        frame();  // warm up: every buffer at its steady size

    long long before = bench::allocations.load();
    int frames = 0;
    for (auto _ : state) {
        frame();
        ++frames;
        benchmark::DoNotOptimize(lists.back().data());
    }
    long long allocated = bench::allocations.load() - before;
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocated) / frames : 0;
    state.counters["allocs_total"] = static_cast<double>(allocated);
    // Shows the counter works: loading and warming up allocate plenty.
    state.counters["allocs_setup"] = static_cast<double>(before - atStart);
    state.counters["parts_drawn"] = static_cast<double>(lists.back().size() * kFigures);
    state.counters["notices"] = beats;
    Assets::SetReader(nullptr);
}
BENCHMARK(BM_FiftyFiguresOneFrame)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The same figures as a game frame draws them: each with a SkeletonRenderer, the frame run
// whole (animation, then the render pass: every part a quad, the list sorted, handed to the
// null backend).
void BM_FiftyFiguresAdvancedAndDrawn(benchmark::State& state) {
    long long atStart = bench::allocations.load();
    std::string json = FigureJson();
    const std::string picture =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="10" viewBox="0 0 30 10">)"
        R"(<rect width="30" height="10" fill="#d94841"/></svg>)";
    Assets::SetReader([&](const std::string& path) -> std::optional<std::string> {
        return path.ends_with(".svg") ? picture : json;
    });
    Harness h;
    // The list built and handed over as to a window, then drawn nowhere.
    static_cast<NullBackend&>(RenderSystem::Get().backend()).showsFrames = true;
    Object* cam = h.scene().Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().localPosition = {2.7f, 3, -10};
    cam->AddComponent<Camera>()->orthographicSize = 8;  // every figure in view
    for (int i = 0; i < kFigures; ++i) {
        Object* o = h.scene().Create("figure");
        o->transform().localPosition = {(i % 10) * 0.6f, (i / 10) * 1.5f, 0};
        auto* figure = o->AddComponent<SkeletonAnimation>();
        figure->skeletonName = "bench";
        figure->SetAnimation(0, "move", true).SetTrackTime(i * 0.02f);
        o->AddComponent<SkeletonRenderer>()->sortingOrder = i % 3;
    }
    for (int i = 0; i < 120; ++i)
        h.RunFrames(1);  // warm up: every buffer at its steady size

    long long before = bench::allocations.load();
    int frames = 0;
    for (auto _ : state) {
        h.RunFrames(1);
        ++frames;
    }
    long long allocated = bench::allocations.load() - before;
    auto& backend = static_cast<NullBackend&>(RenderSystem::Get().backend());
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocated) / frames : 0;
    state.counters["allocs_setup"] = static_cast<double>(before - atStart);
    state.counters["quads_drawn"] = static_cast<double>(backend.lastItemCount);
    Assets::SetReader(nullptr);
}
BENCHMARK(BM_FiftyFiguresAdvancedAndDrawn)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Reading the demo figure's file: what a level pays once per figure kind.
void BM_ParseDemoHero(benchmark::State& state) {
    std::optional<std::string> text = Assets::ReadText("skeletons/demo_hero.json");
    if (!text) {
        state.SkipWithError("demo_hero.json not found");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(SkeletonData::Parse(*text, "demo_hero"));
}
BENCHMARK(BM_ParseDemoHero)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
